#pragma once

#include <QString>

#include <functional>
#include <vector>

class Session;

// One measured operation. Cases register themselves from their own file; the runner prepares
// the 32,767-song database once, runs every case in registration order (setup, then the timed
// body repeatedly), and prints one table.
struct BenchCase
{
    QString name;
    int order; // cases run in ascending order; files pick distinct ranges
    // Work done before each timed run, not timed (deleting index files, say).
    std::function<void(Session &)> setup;
    // The timed body; returns how many songs it handled (for the table).
    std::function<int(Session &)> body;
    int repeats = 7;
    bool isFloor = false;

    BenchCase(QString name, int order, std::function<void(Session &)> setup,
        std::function<int(Session &)> body, int repeats = 7, bool isFloor = false);
    static std::vector<BenchCase *> &All();
};
