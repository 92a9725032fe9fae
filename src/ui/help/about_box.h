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

    QLabel* lbl_Version;
    QLabel* Label6;
    QPushButton* Button1;
    QPushButton* Button2;

    void Label6Click();
    void Button1Click();
    void btn_CloseClick();

protected:
    void FormShow() override;
};

extern QPointer<Tfrm_About> frm_About;
