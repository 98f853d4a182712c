/*
 * Hands the router the two personal list commands. One creates the Reunion child window with a
 * fixed border; the other runs the ImprimerReunion dialog modally, building a new one on the stack
 * for each call.
 */
#include "lists/ListWindows.h"

#include "app/App.h"
#include "lists/ImprimerReunion.h"
#include "lists/Reunion.h"

void ListWindows::Register(App &app)
{
    // A fixed border: no minimise or maximise box.
    const Qt::WindowFlags fixed = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    app.router.SetChildWindow(
        Command::ListesPersonnalisees, QString::fromLatin1(Reunion::kName),
        [&app] { return new Reunion(app); }, fixed);
    app.router.SetHandler(Command::ImprimerReunion, [&app] {
        ImprimerReunion dialog(app);
        dialog.exec();
    });
}
