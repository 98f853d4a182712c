#pragma once

#include "print/PrintDocument.h"
#include "print/SongPrintContent.h"

#include <QDialog>
#include <optional>

class App;
class DocumentPreview;
class QComboBox;
class QLabel;
class QLineEdit;

// "Impression d'un chant": one song's sheet built in a preview under the reference and the
// contract number the user may change, then printed or exported to PDF. Opened modally for the
// song in ContextSongNumber, suggested reference in ContextReference.
class ChoixReference : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kReferenceLength = 15;

    ChoixReference(App &app, QWidget *parent = nullptr);

    // Gathers the song and builds its preview first: a song whose lyrics cannot be found says
    // so and the window closes without showing.
    int exec() override;
    const PrintDocument &Document() const { return m_document; }

public slots:
    void done(int result) override;

private:
    QWidget *BuildEntries();
    QWidget *BuildButtons();
    // Gathers the song again and rebuilds the preview; false when the window must close.
    bool Activate();
    void BuildPreview();
    void OpenConfiguration();

    App &m_app;
    std::optional<SongPrintContent> m_content;
    PrintDocument m_document;
    QLabel *m_title = nullptr;
    QComboBox *m_reference = nullptr;
    QLineEdit *m_contract = nullptr;
    DocumentPreview *m_preview = nullptr;
};
