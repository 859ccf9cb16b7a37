/*
 * Separates switches from path words: "/embedding my scene" hides the splash and gives the file
 * "my scene".
 */
#include "app/command_line.h"

#include <QRegularExpression>

CommandLine ParseCommandLine(const QStringList& arguments) {
    const QRegularExpression switches("^(--?|/)(Embedding|Automation)$", QRegularExpression::CaseInsensitiveOption);
    QStringList words = arguments;
    const qsizetype switchCount = words.removeIf([&](const QString& word) { return word.contains(switches); });
    return {.showSplash = switchCount == 0, .file = words.join(u' ')};
}
