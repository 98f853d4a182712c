#include "BenchCase.h"

BenchCase::BenchCase(QString name_, int order_, std::function<void(Session &)> setup_,
    std::function<int(Session &)> body_, int repeats_, bool isFloor_)
    : name(std::move(name_))
    , order(order_)
    , setup(std::move(setup_))
    , body(std::move(body_))
    , repeats(repeats_)
    , isFloor(isFloor_)
{
    All().push_back(this);
}

std::vector<BenchCase *> &BenchCase::All()
{
    static std::vector<BenchCase *> all;
    return all;
}
