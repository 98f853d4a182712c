#include "app/EntryBoxBehaviour.h"

#include "app/WindowHelpers.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

EntryBoxBehaviour::EntryBoxBehaviour(QObject *box)
    : QObject(box)
{
    setObjectName(QStringLiteral("EntryBoxBehaviour"));
    box->installEventFilter(this);
}

EntryBoxBehaviour &EntryBoxBehaviour::Of(QObject *box)
{
    if (auto *existing = box->findChild<EntryBoxBehaviour *>(
            QStringLiteral("EntryBoxBehaviour"), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new EntryBoxBehaviour(box);
}

bool EntryBoxBehaviour::eventFilter(QObject *watched, QEvent *event)
{
    if ((m_flags & Uppercase) && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        QString upper;
        for (const QChar c : text)
            upper.append(WindowHelpers::UppercaseKeyPress(c));
        if (upper != text) {
            QKeyEvent replaced(QEvent::KeyPress, key->key(), key->modifiers(), upper,
                key->isAutoRepeat(), ushort(key->count()));
            QCoreApplication::sendEvent(watched, &replaced);
            return true;
        }
    }
    if ((m_flags & SelectAll) && event->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the cursor.
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    }
    return QObject::eventFilter(watched, event);
}
