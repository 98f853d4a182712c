#pragma once

#include <sys/resource.h>

// While it lives, no file of the process may grow beyond the given size: a write past it stops
// short and then fails, as on a disk that fills half-way through a save.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old {};
    void (*m_handler)(int) = nullptr;
};
