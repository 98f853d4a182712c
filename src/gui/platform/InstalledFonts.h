#pragma once

#include <QFont>
#include <QHash>
#include <QString>

// Whether a font name can be drawn. A name the system does not know is "not installed" and the
// caller keeps its previous font; a name the font configuration maps to a metric-compatible
// font ("Arial" drawn with Liberation Sans) counts as installed, since it looks as intended.
class InstalledFonts
{
public:
    static bool IsInstalled(const QString &family);
    // The font of that family when it is installed, otherwise fallback.
    static QFont Or(const QString &family, const QFont &fallback);

private:
    static QString FallbackFamily();
};
