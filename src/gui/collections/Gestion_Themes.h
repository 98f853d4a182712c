#pragma once

#include <QDialog>

class App;
class Grid;
class QLineEdit;
class QPushButton;

// "Gestion des thèmes": adds themes and renames them (themes are never deleted). Browsing, the
// grid and "&Ajouter" are offered; a chosen row may be renamed; an edit ends with "&Valider" or
// "&Abandonner", and the dialog cannot be closed meanwhile.
class Gestion_Themes : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kNameLength = 30;

    explicit Gestion_Themes(App &app, QWidget *parent = nullptr);

    bool IsEditing() const { return m_editing; }
    int CurrentTheme() const { return m_theme; }

    void Modify();
    void Add();
    void Validate();
    void Abandon();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    void showEvent(QShowEvent *event) override;

private:
    void BuildControls();
    void Browse();
    void Edit();
    void ChooseRow(int row);

    App &m_app;
    int m_theme = 0;
    int m_row = -1;
    bool m_editing = false;
    Grid *m_themes;
    QPushButton *m_modifier;
    QPushButton *m_ajouter;
    QPushButton *m_fermer;
    QLineEdit *m_designation;
    QPushButton *m_valider;
    QPushButton *m_abandonner;
};
