#pragma once

struct SongPrintLayout;
class PrintDocument;

// Builds a song's sheet into a document: A4 portrait with the layout's margins, the lyrics as
// centred paragraphs, and its header and footer drawn on every page by the page-end hook.
class SongSheet
{
public:
    static void Build(PrintDocument &document, const SongPrintLayout &layout);
};
