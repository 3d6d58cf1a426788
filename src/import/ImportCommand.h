#pragma once

#include <QStringList>
#include <QTextStream>

// brennolix --import FILE --into NAME --book N|all [--depth D] [--yes]
// Prints the report; writes only with --yes. Exit status: 0 when at least one
// puzzle was accepted (and, with --yes, written), 1 when none was, 2 on bad
// arguments, an unreadable file or no engine, 3 when the collection could not be written.
namespace ImportCommand {
bool requested(const QStringList &arguments);
int run(const QStringList &arguments, QTextStream &out, QTextStream &err);
} // namespace ImportCommand
