#pragma once

#include "FuzzTarget.h"

#include <QStringView>
#include <vector>

// Every fuzz body, by name.
class FuzzTargets
{
public:
    static const std::vector<FuzzTarget> &All();
    // nullptr for an unknown name.
    static const FuzzTarget *Find(QStringView name);
};
