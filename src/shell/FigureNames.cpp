#include "FigureNames.h"

namespace {
QString withFigure(const QString &name, const QString &figure, const QString &unit = {})
{
    if (figure.isEmpty())
        return name;
    bool number = false;
    figure.toInt(&number);
    return name + QLatin1Char(' ') + figure + (number && !unit.isEmpty() ? QLatin1Char(' ') + unit : QString());
}
} // namespace

QString figureName(UserInterface::Label label, const QString &caption)
{
    using Label = UserInterface::Label;
    const QString figure = caption.trimmed();
    switch (label) {
    case Label::Status:
        return withFigure(QStringLiteral("Score"), figure);
    case Label::Grade:
        return withFigure(QStringLiteral("Pass mark"), figure, QStringLiteral("percent"));
    case Label::Average:
        return withFigure(QStringLiteral("Average"), figure, QStringLiteral("percent"));
    case Label::Count: {
        // " 3/4": right presses over tries.
        const qsizetype slash = figure.indexOf(QLatin1Char('/'));
        if (slash < 0)
            return withFigure(QStringLiteral("Right presses"), figure);
        return QStringLiteral("Right presses %1 of %2").arg(figure.left(slash), figure.mid(slash + 1));
    }
    case Label::Book:
        return withFigure(QStringLiteral("Book"), figure);
    case Label::Puzzle:
        return withFigure(QStringLiteral("Test"), figure);
    case Label::Talk:
    case Label::Title:
        break;
    }
    return figure;
}
