#pragma once

#include <QString>
#include <QStringList>

// The lines of a text: a line ends at a CR, an LF or a CR LF pair; a line end
// at the very end starts no further line. Empty lines are kept.
QStringList SplitLines(const QString& text);

// The text with every line break (CR LF, CR or LF) made one blank, so that it
// stays on one line of a file.
QString BlankLineBreaks(const QString& text);
