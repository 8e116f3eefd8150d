#pragma once

#include "export/FtpTransfer.h"
#include "export/LeagueExport.h"
#include "ui/dialogs/BaseDialog.h"

#include <QStringList>

class CPersonnel;
class CTeam;
class QLabel;
class QLineEdit;
class QPushButton;

// The online league's dialog: the manager writes his club's team file and
// sends it to the league's FTP server; the commissioner fetches every human
// manager's file and imports them. It also starts the CSV and HTML exports.
class CreateTeamFile : public BaseDialog
{
    Q_OBJECT
public:
    CreateTeamFile(QWidget* parent, int width, int height, const QString& title, const QString& displayText,
                   const QString& okButton, const QString& cancelButton, const QString& helpButton);

    QPushButton* CreateButton() const { return m_pCreate; }
    QPushButton* ImportButton() const { return m_pImport; }
    QPushButton* UploadButton() const { return m_pUpload; }
    QPushButton* DownloadButton() const { return m_pDownload; }
    QPushButton* CsvButton() const { return m_pCsv; }
    QPushButton* HtmlButton() const { return m_pHtml; }
    QPushButton* CloseButton() const { return m_pClose; }
    QLabel* ProgressLabel() const { return m_pProgress; }
    FtpTransfer* Transfer() const { return m_pFtp; }

signals:
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);
    void openMessageDialogLong(QString title, QString displayText, QString ok_button, QString cancel_button,
                               QString help_button);

public slots:
    void createFileSlot();
    void importFilesSlot();
    void uploadFileSlot();
    void downloadFilesSlot();
    void downloadNextFile();
    void createCsvSlot();
    // The HTML export of the league pages (the row "Create HTML Output").
    void createHtmlSlot();
    void closeSlot();
    void transferProgress(qint64 bytesSent, qint64 bytesTotal);
    void uploadDownloadDone(bool error);
    void startDownload();

private:
    enum Mode
    {
        ModeNone = -1,
        ModeListing = 0,
        ModeUploading = 1,
        ModeDownloading = 2
    };
    CPersonnel* Manager() const;
    CTeam* Club() const;
    bool IsCommissioner() const;
    // The server as the three fields name it; the world keeps the host, the
    // user name and the password from now on.
    FtpTransfer::Endpoint TakeEndpoint();
    void SetButtonsEnabled(bool enabled);
    void RestoreButtons();
    void Message(const QString& title, const QString& text);
    ExportProgress Progress();
    // Tells where an export went, or that it wrote no file of the pattern.
    void ReportExport(const QDir& folder, const QString& pattern, const QString& done);

    QLabel* m_pProgress = nullptr;
    QString m_sLocalPath;
    QStringList m_DownloadList;
    uint16_t m_iDownloadIndex = 0;
    QPushButton* m_pCreate = nullptr;
    QPushButton* m_pImport = nullptr;
    QPushButton* m_pUpload = nullptr;
    QPushButton* m_pDownload = nullptr;
    QPushButton* m_pCsv = nullptr;
    QPushButton* m_pHtml = nullptr;
    QPushButton* m_pClose = nullptr;
    QLineEdit* m_pAddress = nullptr;
    QLineEdit* m_pUser = nullptr;
    QLineEdit* m_pPassword = nullptr;
    FtpTransfer* m_pFtp = nullptr;
    int m_iMode = ModeNone;
    QStringList m_RemoteListing;
    FtpTransfer::Endpoint m_Endpoint;
};
