#pragma once

#include "songs/SongSaver.h"

#include <QList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The song manager's field boxes: titles, authors, references, source, key, tempo, the three
// copyright lines with their "Rétablir" button, and the lyrics. It fills them from a song's
// boxes, reads them back, and lays them out for the window's width.
class SongFields
{
public:
    explicit SongFields(QWidget *window);

    void Fill(const SongBoxes &boxes);
    void FillCopyright(const CopyrightBoxes &copyright);
    SongBoxes Read() const;
    void Clear();
    void SetEnabled(bool enabled);
    // Places everything below top; the lyrics box reaches the right and bottom edges.
    void Arrange(int top, int widthTwips, int heightTwips);

    QPushButton *Retablir() const { return m_retablir; }
    QLineEdit *Box(const QString &name) const;
    QPlainTextEdit *Texte() const { return m_texte; }
    QLineEdit *First() const { return m_boxes.first(); }

private:
    struct Field
    {
        const char *name;
        const char *caption;
        int maxLength;
        bool uppercase;
    };
    static const Field kFields[];

    QLineEdit *AddBox(QWidget *window, const Field &field);
    void SetText(int index, const QString &text);

    QList<QLineEdit *> m_boxes;
    QList<QLabel *> m_captions;
    QLabel *m_originals;
    QLabel *m_translated;
    QPushButton *m_retablir;
    QPlainTextEdit *m_texte;
};
