#include "burnlink/CustomPropSound.h"

#include "burnlink/Messages.h"
#include "burnlink/SoundPlayer.h"
#include "platform/Prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace burnlink {

CCustomPropSound::CCustomPropSound(CustomizeSettings& settings, QWidget* parent)
    : QWidget(parent), enable(new QCheckBox(QStringLiteral("&Enable sound"), this)),
      event(new QComboBox(this)), wave(new QRadioButton(QStringLiteral("&Wave"), this)),
      beep(new QRadioButton(QStringLiteral("&Beep"), this)), file(new QComboBox(this)), m_settings(settings),
      m_group(new QGroupBox(QStringLiteral("Sound type"), this)),
      m_eventLabel(new QLabel(QStringLiteral("Event:"), this)),
      m_fileLabel(new QLabel(QStringLiteral("Wave file:"), this)),
      m_open(new QPushButton(QStringLiteral("&Open"), this)),
      m_play(new QPushButton(QStringLiteral("&Play"), this)),
      m_stop(new QPushButton(QStringLiteral("&Stop"), this))
{
    event->addItems({QStringLiteral("ERROR"), QStringLiteral("END")});
    file->setEditable(true);
    file->addItem(QStringLiteral("<none>"));
    file->setMinimumWidth(260);
    auto* types = new QHBoxLayout(m_group);
    types->addWidget(wave);
    types->addWidget(beep);
    auto* grid = new QGridLayout;
    grid->addWidget(m_eventLabel, 0, 0);
    grid->addWidget(event, 0, 1, 1, 3);
    grid->addWidget(m_group, 1, 0, 1, 4);
    grid->addWidget(m_fileLabel, 2, 0);
    grid->addWidget(file, 2, 1, 1, 3);
    grid->addWidget(m_open, 3, 1);
    grid->addWidget(m_play, 3, 2);
    grid->addWidget(m_stop, 3, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(enable);
    layout->addLayout(grid);
    layout->addStretch();

    enable->setChecked(m_settings.soundOn != 0);
    event->setCurrentIndex(0);
    (m_settings.errorType == 0 ? wave : beep)->setChecked(true);
    file->setEditText(m_settings.errorWave);
    m_previousFile = m_settings.errorWave;
    applyEnabling();

    connect(enable, &QCheckBox::clicked, this, [this] {
        m_settings.soundOn = enable->isChecked() ? 1 : 0;
        applyEnabling();
        m_changed = true;
    });
    connect(wave, &QRadioButton::clicked, this, &CCustomPropSound::onTypeClicked);
    connect(beep, &QRadioButton::clicked, this, &CCustomPropSound::onTypeClicked);
    connect(event, &QComboBox::currentIndexChanged, this, &CCustomPropSound::onEventChanged);
    connect(file, &QComboBox::textActivated, this, &CCustomPropSound::onFileChosen);
    connect(file->lineEdit(), &QLineEdit::editingFinished, this, &CCustomPropSound::onFileEdited);
    connect(m_open, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, QString(), QStringLiteral("*.wav"),
                                                          QStringLiteral("Sound (*.wav)"));
        if (path.isEmpty())
            return;
        file->setEditText(path);
        m_previousFile = path;
        (isEnd() ? m_settings.endWave : m_settings.errorWave) = path;
        (isEnd() ? m_settings.endEnable : m_settings.errorEnable) = 1;
        m_changed = true;
    });
    connect(m_play, &QPushButton::clicked, this, [this] { CSoundPlayer::playFile(file->currentText()); });
    connect(m_stop, &QPushButton::clicked, this, [] { CSoundPlayer::stop(); });
}

bool CCustomPropSound::isEnd() const
{
    return event->currentIndex() == 1;
}

void CCustomPropSound::applyEnabling()
{
    const bool on = enable->isChecked();
    const bool waveFile = on && wave->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{event, m_eventLabel, m_group, wave, beep})
        w->setEnabled(on);
    for (QWidget* w : std::initializer_list<QWidget*>{m_fileLabel, file, m_open, m_play, m_stop})
        w->setEnabled(waveFile);
}

void CCustomPropSound::onTypeClicked()
{
    applyEnabling();
    const int type = beep->isChecked() ? 1 : 0;
    const int enabled = type == 1 || file->currentText() != QLatin1String("<none>") ? 1 : 0;
    (isEnd() ? m_settings.endEnable : m_settings.errorEnable) = enabled;
    (isEnd() ? m_settings.endType : m_settings.errorType) = type;
    m_changed = true;
}

void CCustomPropSound::onEventChanged()
{
    const QString path = isEnd() ? m_settings.endWave : m_settings.errorWave;
    file->setEditText(path);
    m_previousFile = path;
    ((isEnd() ? m_settings.endType : m_settings.errorType) == 0 ? wave : beep)->setChecked(true);
    applyEnabling();
}

void CCustomPropSound::onFileChosen(const QString& text)
{
    (isEnd() ? m_settings.endWave : m_settings.errorWave) = text;
    (isEnd() ? m_settings.endEnable : m_settings.errorEnable) = text == QLatin1String("<none>") ? 0 : 1;
    m_previousFile = text;
    m_changed = true;
}

void CCustomPropSound::onFileEdited()
{
    const QString text = file->currentText();
    if (text == m_previousFile)
        return;
    const bool good =
        text == QLatin1String("<none>") ||
        (text.size() >= 5 && text.toLower().endsWith(QLatin1String(".wav")) &&
         text[text.size() - 5] != QLatin1Char('/') && text[text.size() - 5] != QLatin1Char('\\'));
    if (!good) {
        platform::Message box;
        box.id = msg::WrongWaveFile;
        box.text = message(msg::WrongWaveFile);
        box.icon = platform::Icon::Warning;
        box.title = QStringLiteral("falsh");
        platform::prompt().ask(box);
        file->setEditText(m_previousFile);
        return;
    }
    onFileChosen(text);
}

void CCustomPropSound::apply(const CBurnlinkFolders& folders)
{
    m_settings.saveSound(folders);
}

} // namespace burnlink
