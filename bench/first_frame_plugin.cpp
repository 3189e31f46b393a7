// Windows has no preloading: the watch is a Qt generic plugin, which any Qt
// program loads from the "generic" folder beside it when QT_QPA_GENERIC_PLUGINS
// names it (bench/windows_bench.sh), so the programs measured are those
// shipped, unchanged.
#include "first_frame.h"

#include <QGenericPlugin>

class FirstFramePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "first_frame_plugin.json")

public:
    QObject* create(const QString&, const QString&) override { return watchForTheFirstFrame(); }
};

#include "first_frame_plugin.moc"
