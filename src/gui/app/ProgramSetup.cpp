#include "app/ProgramSetup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void ProgramSetup::Apply(QApplication &application)
{
    QApplication::setApplicationName(QStringLiteral("Cantrelo"));
    InstallQtFrench(application);
}

bool ProgramSetup::InstallQtFrench(QApplication &application)
{
    auto *translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
            QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QApplication::installTranslator(translator);
}
