#include "songs/SongFields.h"

#include "app/WindowHelpers.h"
#include "app/WindowLook.h"
#include "records/ChantRecord.h"
#include "songs/SongsLook.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int kRowHeight = 330;
constexpr int kRowStep = 390;
constexpr int kMargin = 120;

enum Index {
    Titre1,
    Titre2,
    Titre1Trdn,
    Titre2Trdn,
    Auteur1,
    Auteur2,
    References,
    Source,
    Cle,
    Tempo,
    Holder,
    Address,
    Translation,
};

} // namespace

using Layout = ChantRecord::Layout;

const SongFields::Field SongFields::kFields[] = {
    { "Titre1", nullptr, Layout::Titre1.width, true },
    { "Titre2", nullptr, Layout::Titre2.width, true },
    { "Titre1Trdn", nullptr, Layout::Titre1Trdn.width, true },
    { "Titre2Trdn", nullptr, Layout::Titre2Trdn.width, true },
    { "Auteur1", "&Auteur (1)", Layout::Auteur1.width, true },
    { "Auteur2", "Auteur (2)", Layout::Auteur2.width, true },
    { "References", "&Références", Layout::References.width, false },
    { "Source", "&Source", Layout::Source.width, false },
    { "Cle", "C&lé", Layout::Cle.width, false },
    { "Tempo", "Tem&po", Layout::Tempo.width, false },
    { "Copyright_Admt", "&Copyright : © ", 120, true },
    { "Adresse_Admt", "Adresse © :", 90, false },
    { "Copyright_Trd", "© Traduction :", 120, false },
};

SongFields::SongFields(QWidget *window)
{
    m_originals = SongsLook::Caption(window, QStringLiteral("&Titres originaux"));
    m_translated = SongsLook::Caption(window, QStringLiteral("Titres traduits"));
    for (const Field &field : kFields)
        m_boxes.append(AddBox(window, field));
    m_originals->setBuddy(m_boxes[Titre1]);
    for (int i : { Titre1, Titre2 })
        SongsLook::SetTextColour(m_boxes[i], WindowLook::kDarkBlue);
    for (int i : { Titre1Trdn, Titre2Trdn })
        SongsLook::SetTextColour(m_boxes[i], WindowLook::kDarkRed);
    for (int i : { Titre1, Titre2, Titre1Trdn, Titre2Trdn })
        m_boxes[i]->setFont(SongsLook::Arial(9.75, true));
    m_retablir = new QPushButton(window);
    m_retablir->setObjectName(QStringLiteral("Retablir"));
    m_texte = new QPlainTextEdit(window);
    m_texte->setObjectName(QStringLiteral("Texte"));
    m_texte->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_texte->setFont(SongsLook::Arial(10.5));
}

QLineEdit *SongFields::AddBox(QWidget *window, const Field &field)
{
    auto *box = new QLineEdit(window);
    box->setObjectName(QString::fromLatin1(field.name));
    box->setMaxLength(field.maxLength);
    box->setFont(SongsLook::Arial(9));
    if (field.uppercase)
        WindowHelpers::InstallUppercase(box);
    WindowHelpers::SelectAllOnFocus(box);
    QLabel *caption = field.caption
        ? SongsLook::Caption(window, QString::fromUtf8(field.caption), box)
        : nullptr;
    m_captions.append(caption);
    return box;
}

QLineEdit *SongFields::Box(const QString &name) const
{
    for (QLineEdit *box : m_boxes) {
        if (box->objectName() == name)
            return box;
    }
    return nullptr;
}

void SongFields::SetText(int index, const QString &text)
{
    // An address of 120 characters read from the files shows whole in its box of 90.
    WindowHelpers::SetStoredText(m_boxes[index], text, kFields[index].maxLength);
}

void SongFields::Fill(const SongBoxes &b)
{
    const QString *values[] = { &b.Titre1, &b.Titre2, &b.Titre1Trdn, &b.Titre2Trdn, &b.Auteur1,
        &b.Auteur2, &b.References, &b.Source, &b.Cle, &b.Tempo };
    for (int i = Titre1; i <= Tempo; ++i)
        SetText(i, *values[i]);
    FillCopyright(b.copyright);
    m_texte->setPlainText(b.lyrics);
}

void SongFields::FillCopyright(const CopyrightBoxes &copyright)
{
    SetText(Holder, copyright.holder);
    SetText(Address, copyright.address);
    SetText(Translation, copyright.translation);
}

SongBoxes SongFields::Read() const
{
    SongBoxes b;
    QString *values[] = { &b.Titre1, &b.Titre2, &b.Titre1Trdn, &b.Titre2Trdn, &b.Auteur1,
        &b.Auteur2, &b.References, &b.Source, &b.Cle, &b.Tempo };
    for (int i = Titre1; i <= Tempo; ++i)
        *values[i] = m_boxes[i]->text();
    b.copyright
        = { m_boxes[Holder]->text(), m_boxes[Address]->text(), m_boxes[Translation]->text() };
    b.lyrics = m_texte->toPlainText();
    return b;
}

void SongFields::Clear()
{
    for (int i = 0; i < m_boxes.size(); ++i)
        SetText(i, QString());
    m_texte->clear();
}

void SongFields::SetEnabled(bool enabled)
{
    for (QLineEdit *box : m_boxes)
        box->setEnabled(enabled);
    m_texte->setEnabled(enabled);
}

void SongFields::Arrange(int top, int width, int height)
{
    // Two columns: original titles and the first field of each row on the left, translated
    // titles and the second field on the right.
    const int column = (width - 3 * kMargin) / 2;
    const int right = 2 * kMargin + column;
    const int captionWidth = 1080;
    SongsLook::Place(m_originals, kMargin, top, column, 270);
    SongsLook::Place(m_translated, right, top, column, 270);
    int y = top + 270;
    for (int i = Titre1; i <= Titre2Trdn; ++i) {
        const int x = i < Titre1Trdn ? kMargin : right;
        SongsLook::Place(m_boxes[i], x, y + (i % 2) * kRowStep, column, kRowHeight);
    }
    y += 2 * kRowStep + 60;
    for (int i = Auteur1; i <= Tempo; i += 2, y += kRowStep) {
        for (int k : { i, i + 1 }) {
            const int x = k == i ? kMargin : right;
            SongsLook::Place(m_captions[k], x, y + 30, captionWidth, kRowHeight);
            SongsLook::Place(m_boxes[k], x + captionWidth, y, column - captionWidth, kRowHeight);
        }
    }
    y += 60;
    SongsLook::Place(m_retablir, kMargin, y, width - 2 * kMargin, 360);
    y += 420;
    const int copyrightCaption = 1500;
    for (int i = Holder; i <= Translation; ++i, y += kRowStep) {
        SongsLook::Place(m_captions[i], kMargin, y + 30, copyrightCaption, kRowHeight);
        SongsLook::Place(m_boxes[i], kMargin + copyrightCaption, y,
            width - 2 * kMargin - copyrightCaption, kRowHeight);
    }
    y += 60;
    SongsLook::Place(m_texte, 0, y, width, std::max(600, height - y));
}
