#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The controls at the right edge of the projection window, shown while the operator types a
// song: the number box, the progress bar of the title search, the list buttons, "&OK",
// "&Fermer" and "&Config.", each at its design height and aligned to the right edge.
class ControlColumn : public QWidget
{
    Q_OBJECT
public:
    explicit ControlColumn(QWidget *parent);

    // Puts the column against the right edge of a window of that size.
    void PlaceAtRightEdge(const QSize &window);

    QLineEdit *numero() const { return m_numero; }
    QProgressBar *progress() const { return m_progress; }
    QPushButton *previous() const { return m_previous; }
    QPushButton *next() const { return m_next; }
    QPushButton *ok() const { return m_ok; }
    QPushButton *close() const { return m_close; }
    QPushButton *config() const { return m_config; }

    static constexpr int kWidthTwips = 1800;

private:
    QPushButton *AddButton(const QString &name, const QString &caption, int topTwips);
    QLabel *AddLabel(const QString &caption, int topTwips);
    void Place(QWidget *control, int topTwips, int heightTwips);

    QLineEdit *m_numero;
    QProgressBar *m_progress;
    QPushButton *m_previous;
    QPushButton *m_next;
    QPushButton *m_ok;
    QPushButton *m_close;
    QPushButton *m_config;
};
