#include "platform/FontChooser.h"

#include "platform/InstalledFonts.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

FontChooser::FontChooser(QWidget *parent, const QString &buttonName, const QString &buttonCaption,
    const QString &listName, const QString &sampleName, std::function<QStringList()> fonts)
    : QObject(parent)
    , m_button(new QPushButton(buttonCaption, parent))
    , m_list(new QListWidget(parent))
    , m_sample(new QLabel(parent))
    , m_fonts(std::move(fonts))
{
    m_button->setObjectName(buttonName);
    m_button->setAutoDefault(false);
    m_list->setObjectName(listName);
    m_list->setSortingEnabled(true);
    m_sample->setObjectName(sampleName);
    m_sample->setFrameShape(QFrame::Box);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumHeight(44);
    QFont sampleFont = m_sample->font();
    sampleFont.setPointSize(14);
    m_sample->setFont(sampleFont);
    connect(
        m_button, &QPushButton::clicked, this, [this] { Fill(m_preferred.value_or(FontName())); });
    connect(m_list, &QListWidget::currentTextChanged, this, [this](const QString &name) {
        if (!name.isEmpty())
            SetFontName(name);
    });
}

QString FontChooser::FontName() const
{
    return m_sample->text();
}

void FontChooser::SetFontName(const QString &name)
{
    m_sample->setText(name);
    QFont font = m_sample->font();
    if (InstalledFonts::IsInstalled(name)) {
        font.setFamilies({ name });
        m_sample->setFont(font);
    }
}

void FontChooser::Fill(const QString &preferred)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_list->clear();
    QStringList fonts = m_fonts();
    // A name the system draws through a metric-compatible font ("Arial") is offered too, so
    // that opening the list does not replace a font that works by the first one in the list.
    if (!preferred.isEmpty() && !fonts.contains(preferred)
        && InstalledFonts::IsInstalled(preferred))
        fonts.append(preferred);
    m_list->addItems(fonts);
    const QList<QListWidgetItem *> found = m_list->findItems(preferred, Qt::MatchExactly);
    QListWidgetItem *selected = found.isEmpty() ? m_list->item(0) : found.constFirst();
    if (selected) {
        m_list->setCurrentItem(selected);
        SetFontName(selected->text());
    }
    QApplication::restoreOverrideCursor();
    m_list->setFocus();
}
