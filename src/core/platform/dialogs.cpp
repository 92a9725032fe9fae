#include "core/platform/dialogs.h"

#include <QtGlobal>

namespace {

// Used until the program or a test installs its own: answers No to every
// question, so nothing is ever replaced or removed behind the user's back.
class NoDialogs : public Dialogs {
public:
    Answer message(const QString& text, Icon, Buttons buttons) override
    {
        qWarning("Chronella: %s", qPrintable(text));
        return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
    std::optional<int> chooseColor(int, QStringList&) override { return std::nullopt; }
    QString openFileName(const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&) override { return {}; }
    std::optional<QString> askPassword(const QString&) override { return std::nullopt; }
};

NoDialogs noDialogs;
Dialogs* installed = &noDialogs;

} // namespace

Dialogs& Dialogs::instance()
{
    return *installed;
}

void Dialogs::install(Dialogs* dialogs)
{
    installed = dialogs ? dialogs : &noDialogs;
}

void Dialogs::inform(const QString& text)
{
    instance().message(text, Icon::Information, Buttons::Ok);
}

void Dialogs::warn(const QString& text)
{
    instance().message(text, Icon::Warning, Buttons::Ok);
}

bool Dialogs::askYesNo(const QString& text)
{
    return instance().message(text, Icon::Question, Buttons::YesNo) == Answer::Yes;
}
