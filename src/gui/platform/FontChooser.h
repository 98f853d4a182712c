#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

// A font choice as the configuration dialogs offer it: a button that fills a sorted list with
// the fonts available, and a bordered sample label that shows the chosen name written in that
// font. The list starts empty and is filled only on request; the chosen name is the label's.
class FontChooser : public QObject
{
    Q_OBJECT
public:
    FontChooser(QWidget *parent, const QString &buttonName, const QString &buttonCaption,
        const QString &listName, const QString &sampleName, std::function<QStringList()> fonts);

    QPushButton *button() const { return m_button; }
    QListWidget *list() const { return m_list; }
    QLabel *sample() const { return m_sample; }

    QString FontName() const;
    // The label shows the name; its font changes only when that font is installed.
    void SetFontName(const QString &name);
    // The entry Fill selects from now on, instead of the name chosen at the time.
    void SetPreferredOnFill(const QString &name) { m_preferred = name; }
    // Fills the list (hourglass meanwhile), selects the entry equal to preferred, or the first
    // one, and gives the list the focus.
    void Fill(const QString &preferred);

private:
    QPushButton *m_button;
    QListWidget *m_list;
    QLabel *m_sample;
    std::function<QStringList()> m_fonts;
    std::optional<QString> m_preferred;
};
