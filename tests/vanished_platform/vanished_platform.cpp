// A platform plugin that Qt finds ("vanished", by the metadata it reads
// from the file) but cannot load: it needs a library that is not there, as
// Qt's own xcb plugin does where libxcb-cursor0 is missing.
#include <QObject>

void vanishedLibrary();

class VanishedPlatform : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE "vanished.json")

public:
    VanishedPlatform() { vanishedLibrary(); }
};

#include "vanished_platform.moc"
