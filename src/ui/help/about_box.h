#pragma once

#include "ui/platform/form_dialog.h"

#include <QPointer>

class QLabel;
class QPushButton;

// The About box: logo, the build's version and the maker's web page.
class Tfrm_About : public FormDialog {
    Q_OBJECT
public:
    explicit Tfrm_About(QWidget* parent = nullptr);

private:
    void FormShow() override;
    void Label6Click();
    void Button1Click();
    void btn_CloseClick();

    QLabel* lbl_Version;
    QLabel* Label6; // the web address, a link
    QPushButton* Button1; // Help
    QPushButton* Button2; // Close
};

extern QPointer<Tfrm_About> frm_About;
