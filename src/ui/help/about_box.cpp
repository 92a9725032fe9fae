/*
 * Builds a dialog of fixed size with the logo, the version and a web link, all laid out in the
 * constructor. The version and the address come from the CHRONELLA_ macros. The link and the two
 * buttons lead to small handlers, run through Guarded, that open the address, show the help or
 * close the dialog.
 */
#include "ui/help/about_box.h"

#include "ui/help/help_window.h"
#include "ui/platform/guarded.h"
#include "ui/platform/named_widgets.h"
#include "ui/platform/owner_centre.h"
#include "ui/platform/program_icon.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<Tfrm_About> frm_About;

namespace {

// The object name lets the label be found by name; the caller's layout gives it a parent.
QLabel* picture(const QString& file, const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setPixmap(ProgramPicture(file));
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

} // namespace

Tfrm_About::Tfrm_About(QWidget* parent)
    : FormDialog(parent), lbl_Version(Named<QLabel>("lbl_Version")), Label6(Named<QLabel>("Label6")),
      Button1(Named<QPushButton>("Button1", tr("Help"))),
      Button2(Named<QPushButton>("Button2", tr("Close")))
{
    setObjectName(QStringLiteral("frm_About"));
    setWindowTitle(QStringLiteral("C"));
    setWindowIcon(ProgramIcon());

    // The version of this build, as its four numbers.
    lbl_Version->setText(tr("Version: ") + QStringLiteral(CHRONELLA_VERSION));

    auto* Panel1 = new QFrame;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A frame does not paint its palette's window colour by itself, so without this the white set
    // below would not show.
    Panel1->setAutoFillBackground(true);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    // Set together with the white, so that the version stays readable when the desktop's own text
    // colour is light.
    white.setColor(QPalette::WindowText, Qt::black);
    Panel1->setPalette(white);
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(4, 4, 4, 4);
    // The tagline is text beside the logo rather than part of the picture, so
    // that it reads in the user's language and the row grows to hold it.
    auto* tagline = new QLabel(tr("personal organizer"));
    tagline->setObjectName(QStringLiteral("lbl_Tagline"));
    tagline->setStyleSheet(QStringLiteral("QLabel { color: #6b7886; font-size: 14px; padding: 0 0 6px 6px; }"));
    auto* logo = new QHBoxLayout;
    logo->setSpacing(12);
    logo->addWidget(picture(QStringLiteral("about_logo.png"), QStringLiteral("Image2")));
    logo->addWidget(tagline, 0, Qt::AlignBottom);
    logo->addSpacing(4);
    panelLayout->addLayout(logo);
    panelLayout->setAlignment(logo, Qt::AlignHCenter);
    panelLayout->addWidget(lbl_Version, 0, Qt::AlignHCenter);

    const QString address = QStringLiteral(CHRONELLA_WEB_ADDRESS);
    // The address is escaped because it stands both in an attribute and as text: an & in it
    // becomes &amp; in the markup. QLabel does not open links itself unless told to, so a click
    // arrives as linkActivated.
    Label6->setText(QStringLiteral("<a href=\"%1\" style=\"color:#0000ff\">%1</a>").arg(address.toHtmlEscaped()));
    Label6->setTextFormat(Qt::RichText);
    Label6->setCursor(Qt::PointingHandCursor);
    connect(Label6, &QLabel::linkActivated, this, Guarded(this, &Tfrm_About::Label6Click));

    auto* web = new QHBoxLayout;
    auto* Label5 = new QLabel(tr("On the Web:"));
    Label5->setObjectName(QStringLiteral("Label5"));
    web->addWidget(Label5);
    web->addWidget(Label6);
    web->addStretch();

    auto* lower = new QHBoxLayout;
    lower->addWidget(picture(QStringLiteral("about_emblem.png"), QStringLiteral("Image1")));
    lower->addSpacing(8);
    lower->addLayout(web);

    auto* GroupBox1 = new QGroupBox;
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* groupLayout = new QVBoxLayout(GroupBox1);
    groupLayout->setContentsMargins(8, 8, 8, 8);
    groupLayout->addWidget(Panel1);
    groupLayout->addLayout(lower);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    // Enter closes the box unless another button has the focus.
    Button2->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    // The layout has to be complete before the size is fixed, as sizeHint is worked out from its
    // contents. A hint of 480 x 250 gives 480 x 269: each side takes the larger of hint and
    // design.
    layout->addLayout(buttons);
    // The designed size, wider where a language's tagline needs it.
    setFixedSize(qMax(455, sizeHint().width()), qMax(269, sizeHint().height()));

    connect(Button1, &QPushButton::clicked, this, Guarded(this, &Tfrm_About::Button1Click));
    connect(Button2, &QPushButton::clicked, this, Guarded(this, &Tfrm_About::btn_CloseClick));
}

// Done when the box is shown rather than in the constructor, so it goes by where the owner is at
// that time.
void Tfrm_About::FormShow()
{
    CentreOnOwner(this);
}

// Opens the fixed address, not the text that linkActivated carries, and then closes the box.
void Tfrm_About::Label6Click()
{
    OpenWithShell(QStringLiteral(CHRONELLA_WEB_ADDRESS));
    close();
}

// Unlike the web link, this leaves the box open.
void Tfrm_About::Button1Click()
{
    ShowHelpTopic(HelpTopic::Contents);
}

void Tfrm_About::btn_CloseClick()
{
    close();
}
