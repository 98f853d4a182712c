#pragma once

#include <QDialog>
#include <map>

class App;
class ColourButton;
class FontChooser;
class PictureButton;
class QCheckBox;
class QLineEdit;
class SizeBar;

// The print and projection configuration: what a song printout holds and how large its parts
// are, and the global look of the projection. It edits the settings in memory; they are written
// to disk when the program ends or before a backup. "&Abandonner" drops every change except the
// contract number, which is kept however the dialog closes.
class Config_Impression_Cht : public QDialog
{
    Q_OBJECT
public:
    Config_Impression_Cht(App &app, QWidget *parent = nullptr);

    int exec() override;

public slots:
    void done(int result) override;

private:
    QWidget *BuildPrintPart();
    QWidget *BuildOffsets();
    QWidget *BuildProjectionRow();
    QWidget *BuildFonts();
    QWidget *BuildButtons();
    QCheckBox *AddFlag(const QString &name, const QString &caption);
    SizeBar *AddBar(const char *name);
    void Load();
    void Store();

    App &m_app;
    std::map<QString, QCheckBox *> m_flags;
    std::map<QString, SizeBar *> m_bars;
    QLineEdit *m_coordinates = nullptr;
    QLineEdit *m_contract = nullptr;
    ColourButton *m_colour = nullptr;
    PictureButton *m_picture = nullptr;
    FontChooser *m_printFonts = nullptr;
    FontChooser *m_screenFonts = nullptr;
};
