#pragma once

#include <QUrl>
#include <QWidget>

class App;
class PictureBox;

// The about box: the product name and version and the distributor's identification, with its
// e-mail address and web site as links. Any click closes it, and so does any loss of
// activation: another child window or none becomes active, or the frame itself loses the
// activation to a dialog or another program.
class Copyrights : public QWidget
{
    Q_OBJECT
public:
    explicit Copyrights(App &app, QWidget *parent = nullptr);

    PictureBox &Box() const { return *m_box; }
    // "C A N T R E L O   2 0 0 7"
    static QString SpacedProductName();
    // "2007.1.0"
    static QString Version();
    QUrl MailLink() const;
    QUrl WebLink() const { return m_web; }

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    void Print();
    void OnClick(int line);
    void CloseWindow();
    void CloseSoon();

    App &m_app;
    PictureBox *m_box;
    QString m_email;
    QUrl m_web;
    int m_mailLine = -1;
    int m_webLine = -1;
    bool m_watching = false;
    bool m_closing = false;
};
