#pragma once

#include <QString>

// File permissions do not stop root. While an Unprivileged scope lives, a test that runs as
// root acts as the ordinary user "nobody" (effective user id), so that a read-only file or
// folder refuses it as it refuses any user; the drive's folders and files are first opened to
// that user with the owner's own permissions, so a read-only one stays read-only. Make files
// read-only before the scope starts: "nobody" cannot change root's files.
// A test that does not run as root is left as it is.
class Unprivileged
{
public:
    explicit Unprivileged(const QString &drive);
    ~Unprivileged();
    Unprivileged(const Unprivileged &) = delete;
    Unprivileged &operator=(const Unprivileged &) = delete;

    // False when permissions cannot be made to apply (root, but no "nobody" user or no right
    // to change the effective user): the caller skips its check with Reason().
    bool Active() const { return m_active; }
    static const char *Reason();

private:
    bool m_active = false;
    bool m_switched = false;
};
