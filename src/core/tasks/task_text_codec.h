#pragma once

#include <QByteArray>
#include <QString>

// Task list files and the priority list are UTF-8. Lists written on older
// systems are 8-bit Windows-1252; a file that is not valid UTF-8 is read that
// way so its accented letters survive, and is written back as UTF-8.
struct DecodedText {
    QString text;
    bool eightBit = false; // the bytes were not UTF-8 and were read as Windows-1252
};
DecodedText DecodeTaskText(const QByteArray& bytes);

// True when the bytes are valid UTF-8 to their end (an incomplete sequence at
// the end is not): the rule that chooses between UTF-8 and Windows-1252.
bool IsUtf8(QByteArrayView bytes);

// Windows-1252 to Unicode. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the code points of the same number.
QString DecodeWindows1252(const QByteArray& bytes);

// UTF-8 without a byte-order mark.
QByteArray EncodeTaskText(const QString& text);
