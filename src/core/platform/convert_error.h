#pragma once

#include <QString>
#include <stdexcept>

// A value that does not parse. It travels up to the event loop, which shows its
// text in the program's error box and goes on.
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const QString& message)
        : std::runtime_error(message.toStdString()), text(message) {}
    QString message() const { return text; }

private:
    QString text;
};
