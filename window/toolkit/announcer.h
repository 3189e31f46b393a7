#pragma once

#include <QStringList>
#include <QWidget>

// Tells a screen reader which controls the operator's last action made
// available: after "Manuel", "Disponibles : Valeur, Go Jallvo"; after
// "Départ Auto", "Disponible : Pas en ms". The button pressed says nothing
// itself of what changed around it. It watches the focusable controls the
// window holds when it is created, and speaks as a notification with no area
// on screen (see accessibility.h).
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);

    // The last announcement, empty before the first.
    QString text() const { return accessibleName(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList available() const;
    void scheduleCheck();
    void announceNewlyAvailable();

    QList<QWidget*> m_controls;
    QStringList m_available;
    bool m_checkPending = false;
};
