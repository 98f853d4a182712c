#include "app/ChoixSuffixe.h"

#include "app/App.h"
#include "app/WindowHelpers.h"
#include "platform/DialogFrame.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kCodeLength = 3;

} // namespace

ChoixSuffixe::ChoixSuffixe(App &app, QWidget *parent)
    : QDialog(parent)
    , m_app(app)
    , m_suffixe(new QLineEdit(this))
    , m_ok(new QPushButton(QStringLiteral("&OK"), this))
    , m_quitter(new QPushButton(QStringLiteral("&Annuler"), this))
{
    setObjectName(QStringLiteral("ChoixSuffixe"));
    setWindowTitle(Session::ApplicationTitle());
    DialogFrame::Apply(this);

    auto *label = new QLabel(QStringLiteral("Code-dossier"), this);
    label->setAlignment(Qt::AlignCenter);
    QFont labelFont = label->font();
    labelFont.setBold(true);
    label->setFont(labelFont);

    m_suffixe->setObjectName(QStringLiteral("Suffixe"));
    m_suffixe->setAlignment(Qt::AlignCenter);
    QFont boxFont(QStringLiteral("Times New Roman"));
    boxFont.setPointSize(30);
    boxFont.setBold(true);
    m_suffixe->setFont(boxFont);
    m_suffixe->setFixedWidth(Twips::ToPixels(1800));
    WindowHelpers::SetStoredText(m_suffixe, m_app.session.folders.FolderCode(), kCodeLength);
    WindowHelpers::InstallUppercase(m_suffixe);
    WindowHelpers::SelectAllOnFocus(m_suffixe);

    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_quitter->setObjectName(QStringLiteral("Quitter"));
    m_quitter->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &ChoixSuffixe::Validate);
    connect(m_quitter, &QPushButton::clicked, this, &ChoixSuffixe::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_quitter);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(12);
    layout->addWidget(label);
    layout->addWidget(m_suffixe, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(Twips::ToPixels(4200, 2600)));
    m_suffixe->setFocus();
    m_suffixe->selectAll();
}

void ChoixSuffixe::Validate()
{
    const QString code = m_suffixe->text().trimmed();
    if (!code.isEmpty() && m_app.session.FolderCodeExists(code)) {
        m_app.session.SetFolderCode(code);
        m_outcome = Outcome::Accepted;
        accept();
        return;
    }
    m_app.prompter().Error(Session::MissingFolderMessage(code));
    m_suffixe->setFocus();
    m_suffixe->selectAll();
}

void ChoixSuffixe::AskToQuit()
{
    const PromptAnswer answer = m_app.prompter().Ask(
        QStringLiteral("Voulez-vous réellement quitter Cantrelo ?"), PromptButtons::YesNo, 2);
    m_outcome = answer == PromptAnswer::Yes ? Outcome::Quit : Outcome::Cancelled;
}

void ChoixSuffixe::reject()
{
    // "&Annuler", Escape and the close box all ask the same question; either answer closes.
    if (m_asking)
        return;
    m_asking = true;
    AskToQuit();
    m_asking = false;
    QDialog::reject();
}

void ChoixSuffixe::done(int result)
{
    m_app.session.RefreshCaption();
    emit m_app.captionChanged();
    QDialog::done(result);
}

ChoixSuffixe::Outcome ChoixSuffixe::Choose(App &app)
{
    ChoixSuffixe dialog(app, app.MainWindow());
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = dialog.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        dialog.move(frame.topLeft());
    }
    dialog.exec();
    return dialog.Result();
}
