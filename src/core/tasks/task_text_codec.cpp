#include "core/tasks/task_text_codec.h"

#include <QStringDecoder>

#include <array>

namespace {

// Bytes 0x80 to 0x9F; every other byte is its own code point (Latin-1).
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

} // namespace

QString DecodeWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = (byte >= 0x80 && byte <= 0x9F) ? QChar(Cp1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

namespace {

// Stateless: an incomplete sequence at the very end counts as an error too.
QStringDecoder utf8Decoder()
{
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
}

} // namespace

bool IsUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8 = utf8Decoder();
    const QString ignored = utf8.decode(bytes);
    return !utf8.hasError();
}

DecodedText DecodeTaskText(const QByteArray& bytes)
{
    QStringDecoder utf8 = utf8Decoder();
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return {text, false};
    return {DecodeWindows1252(bytes), true};
}

QByteArray EncodeTaskText(const QString& text)
{
    return text.toUtf8();
}
