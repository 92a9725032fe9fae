#include "core/files/ical_kept_components.h"

#include <QByteArrayView>
#include <QList>

namespace {

// The name a line BEGIN:<name> or END:<name> opens or closes, in upper case;
// empty for any other line.
QByteArray nameAfter(QByteArrayView line, QByteArrayView keyword)
{
    if (line.size() <= keyword.size() || qstrnicmp(line.data(), keyword.data(), keyword.size()) != 0)
        return {};
    return line.sliced(keyword.size()).trimmed().toByteArray().toUpper();
}

bool isUnknown(const QByteArray& name)
{
    const icalcomponent_kind kind = icalcomponent_string_to_kind(name.constData());
    return kind == ICAL_X_COMPONENT || kind == ICAL_NO_COMPONENT;
}

// Unfolded, each line ended by CRLF, whichever line ends the text has.
QByteArray contentLines(QByteArray lines)
{
    lines.replace("\r\n", "\n").replace("\n ", "").replace("\n\t", "");
    if (!lines.endsWith('\n'))
        lines += '\n';
    return lines.replace("\n", "\r\n");
}

} // namespace

QByteArray WithUnknownComponentsKept(const QByteArray& text)
{
    QByteArray kept;
    qsizetype copied = 0;
    QList<QByteArray> open; // the components around the line, innermost last
    qsizetype block = -1;   // where the unknown component being kept starts
    int depth = 0;          // of components within it
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype newline = text.indexOf('\n', at);
        const qsizetype next = newline < 0 ? text.size() : newline + 1;
        QByteArrayView line = QByteArrayView(text).sliced(at, next - at);
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        const QByteArray begins = nameAfter(line, "BEGIN:");
        const QByteArray ends = begins.isEmpty() ? nameAfter(line, "END:") : QByteArray();
        if (block >= 0) {
            depth += !begins.isEmpty() ? 1 : !ends.isEmpty() ? -1 : 0;
            if (depth == 0) {
                kept += QByteArrayView(text).sliced(copied, block - copied);
                kept += QByteArray(KeptComponentProperty) + ':'
                        + contentLines(text.mid(block, next - block)).toBase64() + "\r\n";
                copied = next;
                block = -1;
            }
        } else if (!begins.isEmpty()) {
            if (!open.isEmpty() && open.last() == "VEVENT" && isUnknown(begins)) {
                block = at;
                depth = 1;
            } else {
                open << begins;
            }
        } else if (!ends.isEmpty() && !open.isEmpty()) {
            open.removeLast();
        }
        at = next;
    }
    if (copied == 0)
        return text; // (a component without its end is left to the parser)
    return kept + text.sliced(copied);
}

QByteArray KeptComponent(icalproperty* property)
{
    if (icalproperty_isa(property) != ICAL_X_PROPERTY
        || qstricmp(icalproperty_get_x_name(property), KeptComponentProperty) != 0)
        return {};
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray(icalproperty_get_x(property)).trimmed(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || !decoded.decoded.startsWith("BEGIN:") || !decoded.decoded.endsWith("\r\n"))
        return {};
    return decoded.decoded;
}
