#pragma once

#include <QMainWindow>
#include <QSize>
#include <memory>

class CSettings;
class QTranslator;

// The main window. Init runs the start-up steps once the window is shown.
class Main : public QMainWindow
{
    Q_OBJECT
public:
    Main();
    ~Main() override;

    void Init();

    // Reads "settings.dat" from the config folder, or creates the folders and the
    // file with the defaults of a first start. Never fails: a settings record is
    // always returned.
    static std::unique_ptr<CSettings> ReadOrCreateSettings(const QString& configFolder);
    // Client size for a resolution text of the settings; "Maximized" (and a size
    // that does not fit) gives the available size, an unknown text 1024 x 768.
    static QSize WindowSizeFor(const QString& resolution, const QSize& available);
    // True when a command-line argument asks for debug mode.
    static bool IsDebugArgument(const QString& argument);

signals:
    void CloseGame();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FreeGlobalObjects();

    QTranslator* m_pTranslator = nullptr;
};
