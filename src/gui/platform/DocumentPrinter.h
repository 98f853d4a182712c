#pragma once

#include <QString>

class PrintDocument;
class Prompter;

// Prints a document on one of the system's printers, chosen in the print dialog.
class DocumentPrinter
{
public:
    // False when the dialog was cancelled or the printer refused the document.
    static bool Print(const PrintDocument &document, Prompter &prompter, const QString &title);
};
