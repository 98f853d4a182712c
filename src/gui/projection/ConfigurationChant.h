#pragma once

#include "projection/SongCfgFile.h"

#include <QDialog>

class App;
class ColourButton;
class FontChooser;
class PictureButton;
class QCheckBox;
class SizeBar;

// A song's own projection look: colour, picture, mosaic, 3D text, size and font, saved in the
// song's settings file, which then shadows the global values for that song. "Rétablir par
// défaut" removes the file, so that the song follows the global values again.
class ConfigurationChant : public QDialog
{
    Q_OBJECT
public:
    ConfigurationChant(App &app, int song, QWidget *parent = nullptr);

    // Closes at once, changing nothing, for song 0.
    int exec() override;

private:
    void BuildControls();
    void ShowValues(const SongCfg &cfg);
    void Save();
    void RestoreDefaults();

    App &m_app;
    int m_song;
    QString m_path;
    ColourButton *m_colour = nullptr;
    PictureButton *m_picture = nullptr;
    QCheckBox *m_mosaic = nullptr;
    QCheckBox *m_font3D = nullptr;
    SizeBar *m_size = nullptr;
    FontChooser *m_fonts = nullptr;
};
