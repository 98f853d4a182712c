#include "util/Progress.h"

Progress &Progress::None()
{
    static Progress none;
    return none;
}
