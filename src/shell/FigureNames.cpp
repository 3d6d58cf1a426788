/*
 * Builds spoken names for the window's figure labels by joining a translated name with the label's
 * trimmed caption. A unit is added only when the figure is an integer, a Count figure "a/b" is
 * read as "a of b", and Talk and Title give back the caption alone.
 */
#include "FigureNames.h"

#include <QCoreApplication>

namespace {
QString withFigure(const QString &name, const QString &figure, const QString &unit = {})
{
    // An empty figure gives the name with nothing after it.
    if (figure.isEmpty())
        return name;
    bool number = false;
    figure.toInt(&number);
    // "Pass mark" with "70" gives "Pass mark 70 percent"; with "70%" toInt fails, giving "Pass
    // mark 70%".
    return name + QLatin1Char(' ') + figure + (number && !unit.isEmpty() ? QLatin1Char(' ') + unit : QString());
}
} // namespace

QString figureName(UserInterface::Label label, const QString &caption)
{
    using Label = UserInterface::Label;
    const QString figure = caption.trimmed();
    switch (label) {
    case Label::Status:
        return withFigure(QCoreApplication::translate("FigureNames", "Score"), figure);
    case Label::Grade:
        return withFigure(QCoreApplication::translate("FigureNames", "Pass mark"), figure,
                          QCoreApplication::translate("FigureNames", "percent"));
    case Label::Average:
        return withFigure(QCoreApplication::translate("FigureNames", "Average"), figure,
                          QCoreApplication::translate("FigureNames", "percent"));
    case Label::Count: {
        // " 3/4": right presses over tries.
        const qsizetype slash = figure.indexOf(QLatin1Char('/'));
        if (slash < 0)
            return withFigure(QCoreApplication::translate("FigureNames", "Right presses"), figure);
        return QCoreApplication::translate("FigureNames", "Right presses %1 of %2")
            .arg(figure.left(slash), figure.mid(slash + 1));
    }
    case Label::Book:
        return withFigure(QCoreApplication::translate("FigureNames", "Book"), figure);
    case Label::Puzzle:
        return withFigure(QCoreApplication::translate("FigureNames", "Test"), figure);
    case Label::Talk:
    case Label::Title:
        break;
    }
    // Talk and Title reach this line and return the trimmed caption without any name.
    return figure;
}
