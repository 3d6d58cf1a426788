#pragma once

#include <QStringList>
#include <QTextStream>

// brennolix --import FILE --into NAME --book N|all [--append] [--depth D] [--time-limit S]
//           [--engine PROGRAM] [--themes LIST] [--rating MIN-MAX] [--skip N] [--limit N] [--yes]
// brennolix --undo-import NAME
// Prints the report; writes only with --yes. Exit status: 0 when at least one
// puzzle was accepted (and, with --yes, written), 1 when none was or the import
// stopped (an engine failure or a timeout), 2 on bad arguments, an unreadable file
// or no engine, 3 when the collection could not be written.
namespace ImportCommand {
// The whole command-line usage, the window's options included.
const char *usage();
// Whether a program argument asks for the command line rather than the window.
bool requested(const char *argument);
// userDir: the folder the user started the program in; relative paths on the command line are in it.
int run(const QStringList &arguments, QTextStream &out, QTextStream &err, const QString &userDir);
} // namespace ImportCommand
