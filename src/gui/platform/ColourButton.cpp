/*
 * A push button that shows a colour as its background and opens the prompter's colour dialog on
 * click. SetColourText takes the projection settings' text form and ignores text that does not
 * parse. A cancelled dialog leaves the colour unchanged.
 */
#include "platform/ColourButton.h"

#include "platform/Prompter.h"
#include "platform/WinColour.h"
#include "projection/ProjectionSettings.h"

ColourButton::ColourButton(Prompter &prompter, const QString &name, QWidget *parent)
    : QPushButton(parent)
    , m_prompter(prompter)
{
    setObjectName(name);
    setAutoDefault(false);
    setMinimumSize(60, 28);
    SetColour(0);
    connect(this, &QPushButton::clicked, this, &ColourButton::Choose);
}

void ColourButton::SetColour(int rgb)
{
    // The mask keeps only the bits kWhite covers. The style sheet is keyed by the object name, so
    // it applies to this button and not its children, which is why the name must be set before the
    // first SetColour.
    m_colour = rgb & WinColour::kWhite;
    // A flat colour the style cannot repaint over: the background is the value shown.
    setStyleSheet(
        QStringLiteral("QPushButton#%1 { background-color: %2; border: 1px solid #404040; }")
            .arg(objectName(), WinColour::ToColor(m_colour).name()));
}

void ColourButton::SetColourText(const QString &text)
{
    if (const std::optional<int> colour = ProjectionSettings::ColourFromText(text))
        SetColour(*colour);
}

void ColourButton::Choose()
{
    if (const std::optional<int> chosen
        = m_prompter.Colour(m_colour, QStringLiteral("Couleur d'écriture")))
        SetColour(*chosen);
}
