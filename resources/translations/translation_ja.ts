<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AutoSaveViewForm</name>
    <message>
        <location filename="../../qml/SideBar/AutoSaveViewForm.qml" line="+31"/>
        <source>Not used: this template gives an empty file name. Files are still named as below.</source>
        <translation>使用されません: このテンプレートではファイル名が空になります。ファイル名は引き続き下の例のとおりです。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not used: this template gives a name with / or .., which would leave the save location. Files are still named as below.</source>
        <translation>使用されません: このテンプレートでは / または .. を含む名前になり、保存先の外に出てしまいます。ファイル名は引き続き下の例のとおりです。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not used: this template gives a file name longer than 255 bytes. Files are still named as below.</source>
        <translation>使用されません: このテンプレートではファイル名が 255 バイトを超えます。ファイル名は引き続き下の例のとおりです。</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Filename template</source>
        <translation>ファイル名テンプレート</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>eg. </source>
        <translation>例: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save location</source>
        <translation>保存先</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>This folder does not exist, so auto-save cannot save here. Choose or create a folder.</source>
        <translation>このフォルダーは存在しないため、ここには自動保存できません。フォルダーを選ぶか作成してください。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Choose auto-save directory</source>
        <translation>自動保存フォルダを選択</translation>
    </message>
</context>
<context>
    <name>AxisButtons</name>
    <message>
        <location filename="../../qml/AxisButtons.qml" line="+155"/>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Max</source>
        <translation>最大</translation>
    </message>
</context>
<context>
    <name>CursorControl</name>
    <message>
        <location filename="../../qml/CursorControl.qml" line="+13"/>
        <source>Cursor %1</source>
        <translation>カーソル %1</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>CursorMath</name>
    <message>
        <location filename="../../qml/CursorMath.qml" line="+83"/>
        <source>Enter an Equation</source>
        <translation>数式を入力</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Invalid Equation</source>
        <translation>無効な式</translation>
    </message>
</context>
<context>
    <name>CursorTab</name>
    <message>
        <location filename="../../qml/SideBar/CursorTab.qml" line="+26"/>
        <source>To use the x value of oscilloscope cursor 1, type %1. </source>
        <translation>オシロスコープのカーソル1のx値を使うには、%1と入力します。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Similarly, to use the y value of the spectrum cursor 2, type %1. </source>
        <translation>同様に、スペクトルのカーソル2のy値を使うには、%1と入力します。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The following operators can be used with cursor values or numerical constants:</source>
        <translation>カーソル値や数値定数には次の演算子を使用できます:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Addition</source>
        <translation>加算</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtraction</source>
        <translation>減算</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiplication</source>
        <translation>乗算</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Division</source>
        <translation>除算</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exponentiation</source>
        <translation>べき乗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modulus</source>
        <translation>剰余</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The following math functions may also be used:</source>
        <translation>次の数学関数も使用できます:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Constants %1 and &apos;%2 and metric prefixes %3 and %4 may also be used.</source>
        <translation>定数%1と%2、およびメートル法の接頭辞%3と%4も使用できます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tessivane evaluates these expressions with its own expression interpreter.</source>
        <translation>Tessivane はこれらの式を独自の式インタープリターで評価します。</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Oscilloscope cursors</source>
        <translation>オシロスコープのカーソル</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Frequency cursors</source>
        <translation>周波数カーソル</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Cursor math</source>
        <translation>カーソル演算</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cursor math help</source>
        <translation>カーソル演算のヘルプ</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <location filename="../../qml/DataManager.qml" line="+15"/>
        <source>Power</source>
        <translation>パワー</translation>
    </message>
</context>
<context>
    <name>DataTab</name>
    <message>
        <location filename="../../qml/SideBar/DataTab.qml" line="+19"/>
        <source>Power monitor
output</source>
        <translation>パワーモニター
出力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger/sync
input</source>
        <translation>トリガー/同期
入力</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Butterworth
2nd order</source>
        <translation>バターワース
2次</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Butterworth
4th order</source>
        <translation>バターワース
4次</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectangular
FIR</source>
        <translation>矩形
FIR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High pass
2nd order</source>
        <translation>ハイパス
2次</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Acquisition is running, so nothing was saved. Pause it and save again.</source>
        <translation>取得中のため、何も保存されませんでした。一時停止してからもう一度保存してください。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: saved</source>
        <translation>%1: 保存しました</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>QRD80</source>
        <translation>QRD80</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>High gain</source>
        <translation>高ゲイン</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Anti-alias filter</source>
        <translation>アンチエイリアス</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Port S mode</source>
        <translation>ポート S モード</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Port T mode</source>
        <translation>ポート T モード</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Calibration wavelength
(nm)</source>
        <translation>校正波長
(nm)</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Filtering and downsampling</source>
        <translation>フィルターとダウンサンプリング</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Samplerate
(Hz)</source>
        <translation>サンプル
レート (Hz)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downsample
factor</source>
        <translation>ダウンサンプル
係数</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Filter type</source>
        <translation>フィルターの種類</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Filter cutoff
(Hz)</source>
        <translation>カットオフ周波数
(Hz)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Port A</source>
        <translation>ポート A</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port B</source>
        <translation>ポート B</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port S</source>
        <translation>ポート S</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Port T</source>
        <translation>ポート T</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Direct input buffer</source>
        <translation>直接入力バッファー</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Size
(seconds)</source>
        <translation>サイズ
(秒)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size
(samples)</source>
        <translation>サイズ
(サンプル)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Fill</source>
        <translation>充填率</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save trig/sync</source>
        <translation>トリガー/同期を保存</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause to enable saving</source>
        <translation>保存するには一時停止してください</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose save location</source>
        <translation>保存先を選択</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Numpy binary (*.npy)</source>
        <translation>NumPy バイナリ (*.npy)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MATLAB binary (*.mat)</source>
        <translation>MATLAB バイナリ (*.mat)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text file (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw binary (*.raw)</source>
        <translation>生バイナリ (*.raw)</translation>
    </message>
</context>
<context>
    <name>DetectorChooser</name>
    <message>
        <location filename="../../qml/SideBar/DetectorChooser.qml" line="+72"/>
        <source>No devices found</source>
        <translation>デバイスが見つかりません</translation>
    </message>
</context>
<context>
    <name>InfoTab</name>
    <message>
        <location filename="../../qml/SideBar/InfoTab.qml" line="+15"/>
        <source>LGPL License for Qt</source>
        <translation>Qt の LGPL ライセンス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GPL License for FFTW</source>
        <translation>FFTW の GPL ライセンス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LGPL License for libusb</source>
        <translation>libusb の LGPL ライセンス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SIL Open Font License for Font Awesome</source>
        <translation>Font Awesome の SIL Open Font License</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>To view our products and documentation please visit %1</source>
        <translation>製品とドキュメントは %1 をご覧ください</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>If you notice any bugs or if you would like to recommend a feature that would be useful for your application, please email us at %1</source>
        <translation>不具合にお気づきの場合や、用途に役立つ機能のご提案がありましたら、%1 までメールでお知らせください</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>View licenses</source>
        <translation>ライセンスを表示</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>General settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fullscreen</source>
        <translation>全画面</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Licenses</source>
        <translation>ライセンス</translation>
    </message>
</context>
<context>
    <name>LazyFileDialog</name>
    <message>
        <location filename="../../qml/LazyFileDialog.qml" line="+170"/>
        <source>Replace file?</source>
        <translation>ファイルを置き換えますか？</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace files?</source>
        <translation>ファイルを置き換えますか？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These files already exist. Do you want to replace them?</source>
        <translation>これらのファイルは既に存在します。置き換えますか？</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 は既に存在します。置き換えますか？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
</context>
<context>
    <name>OscTab</name>
    <message>
        <location filename="../../qml/SideBar/OscTab.qml" line="+22"/>
        <source>Photodiode</source>
        <translation>受光素子</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <source>Trig</source>
        <translation>Trig</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <location line="+167"/>
        <location line="+10"/>
        <location line="+147"/>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <location line="-127"/>
        <location line="+37"/>
        <source>Sweep memory</source>
        <translation>掃引メモリ</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Sweep size
(seconds)</source>
        <translation>掃引長
(秒)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sweep size
(samples)</source>
        <translation>掃引長
(サンプル)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Total memory
(bytes)</source>
        <translation>総メモリ
(バイト)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save sweeps</source>
        <translation>掃引を保存</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sweep fill</source>
        <translation>掃引の充填</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Plotting mode: </source>
        <translation>描画モード: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lines</source>
        <translation>線</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Points</source>
        <translation>点</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Trigger</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Slope edge</source>
        <translation>エッジ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rising</source>
        <translation>立ち上がり</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Falling</source>
        <translation>立ち下がり</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Enable trigger</source>
        <translation>トリガーを有効化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trig delay:</source>
        <translation>遅延:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trig value:</source>
        <translation>トリガー値:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Arm time
(seconds)</source>
        <translation>アーム時間
(秒)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Arm time
(Samples)</source>
        <translation>アーム時間
(サンプル)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Trigger now</source>
        <translation>今すぐトリガー</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hide trigger
cursor</source>
        <translation>トリガーカーソル
を隠す</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Choose save location</source>
        <translation>保存先を選択</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Numpy binary (*.npy)</source>
        <translation>NumPy バイナリ (*.npy)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MATLAB binary (*.mat)</source>
        <translation>MATLAB バイナリ (*.mat)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text file (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw binary (*.raw)</source>
        <translation>生バイナリ (*.raw)</translation>
    </message>
</context>
<context>
    <name>OscilloscopeView</name>
    <message>
        <location filename="../../qml/OscilloscopeView.qml" line="+387"/>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>PMonitorWarning</name>
    <message>
        <location filename="../../qml/SideBar/PMonitorWarning.qml" line="+53"/>
        <source>Warning: %1 is configured as
power monitor output</source>
        <translation>警告: %1 は
パワーモニター出力に設定されています</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The %1 port is configured as a power monitor output.  For trigger/sync functionality to work reconfigure the port for trigger/sync input.</source>
        <translation>%1 ポートはパワーモニター出力に設定されています。  トリガー/同期を使うには、ポートをトリガー/同期入力に設定し直してください。</translation>
    </message>
</context>
<context>
    <name>PortControls</name>
    <message>
        <location filename="../../qml/SideBar/PortControls.qml" line="+14"/>
        <source>Digital in</source>
        <translation>デジタル入力</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Digital out</source>
        <translation>デジタル出力</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PWM</source>
        <translation>PWM</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pulse</source>
        <translation>パルス</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port mode</source>
        <translation>ポートモード</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Drive</source>
        <translation>出力レベル</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port value</source>
        <translation>ポートの値</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Read</source>
        <translation>読み取り</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Period (s)</source>
        <translation>周期 (s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Frequency
(Hz)</source>
        <translation>周波数
(Hz)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Duty cycle
(%)</source>
        <translation>デューティ比
(%)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On time
(seconds)</source>
        <translation>オン時間
(秒)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Pulse Duration
(seconds)</source>
        <translation>パルス幅
(秒)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Pulse now</source>
        <translation>今すぐパルス</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <location filename="../../qml/SideBar/SettingsTab.qml" line="+43"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Show Debug Info</source>
        <translation>デバッグ情報を表示</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Numeric Precision</source>
        <translation>数値精度</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Single</source>
        <translation>単精度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Double</source>
        <translation>倍精度</translation>
    </message>
</context>
<context>
    <name>SpectroshaderView</name>
    <message>
        <location filename="../../qml/SpectroshaderView.qml" line="+313"/>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
</context>
<context>
    <name>SpectrumTab</name>
    <message>
        <location filename="../../qml/SideBar/SpectrumTab.qml" line="+27"/>
        <source>Lines</source>
        <translation>線</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Points</source>
        <translation>点</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Fourier transform general settings</source>
        <translation>フーリエ変換の全般設定</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Resolution BW
(Hz)</source>
        <translation>分解能帯域幅
(Hz)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FFT size
(seconds)</source>
        <translation>FFT サイズ
(秒)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FFT size
(samples)</source>
        <translation>FFT サイズ
(サンプル)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Averages per
spectrum</source>
        <translation>スペクトルあたりの
平均回数</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Number of spectrums
 in waterfall plot</source>
        <translation>ウォーターフォールの
 スペクトル数</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Spectrum memory
(s)</source>
        <translation>スペクトルメモリ
(秒)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Spectrum memory
(bytes)</source>
        <translation>スペクトルメモリ
(バイト)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Spectrum memory max</source>
        <translation>スペクトルメモリ上限</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bytes</source>
        <translation>バイト</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save all spectrums</source>
        <translation>すべてのスペクトルを保存</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrums fill: %1 / %2</source>
        <translation>スペクトルの充填: %1 / %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Spectrum persist</source>
        <translation>スペクトルの残像</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Plotting mode</source>
        <translation>描画モード</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Waterfall plot</source>
        <translation>ウォーターフォール</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Waterfall saturation</source>
        <translation>ウォーターフォールの彩度</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Choose save location</source>
        <translation>保存先を選択</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Numpy binary (*.npy)</source>
        <translation>NumPy バイナリ (*.npy)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MATLAB binary (*.mat)</source>
        <translation>MATLAB バイナリ (*.mat)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text file (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw binary (*.raw)</source>
        <translation>生バイナリ (*.raw)</translation>
    </message>
</context>
<context>
    <name>TessivaneMain</name>
    <message>
        <location filename="../../qml/TessivaneMain.qml" line="+76"/>
        <source>Acquisition did not stop in time, so the change was not made. Please try again.</source>
        <translation>取得が時間内に停止しなかったため、変更は行われませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Saving failed:</source>
        <translation>保存に失敗しました:</translation>
    </message>
    <message>
        <location line="+297"/>
        <source>Nothing was saved to %1: no sweep is complete yet.</source>
        <translation>%1 には何も保存されませんでした: 完了した掃引がまだありません。</translation>
    </message>
    <message>
        <location line="-285"/>
        <source>%1 was not saved: an earlier save was still waiting to be written. Please save again.</source>
        <translation>%1 は保存されませんでした: 前の保存がまだ書き込み待ちでした。もう一度保存してください。</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>A buffer could not be changed: %1. It keeps its previous size and type.</source>
        <translation>バッファーを変更できませんでした: %1。以前のサイズと型のままです。</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>Auto-save failed and has been switched off. Switch it on again once the cause is mended.</source>
        <translation>自動保存に失敗したため、オフにしました。原因を解決してから再びオンにしてください。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Nothing was saved to %1: no spectrum is complete yet.</source>
        <translation>%1 には何も保存されませんでした: 完了したスペクトルがまだありません。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>USBWarning</name>
    <message>
        <location filename="../../qml/SideBar/USBWarning.qml" line="+41"/>
        <source>Warning: connected as USB 2.0</source>
        <translation>警告: USB 2.0 で接続されています</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Either the USB cable that you are using or the computer&apos;s USB port is not USB 3 compatible. The QRD80&apos;s setting can be configured, but digital data collection is disabled.</source>
        <translation>お使いの USB ケーブルまたはコンピューターの USB ポートが USB 3 に対応していません。QRD80 の設定は変更できますが、デジタルデータの収集は無効です。</translation>
    </message>
</context>
<context>
    <name>WarningsBar</name>
    <message>
        <location filename="../../qml/WarningsBar.qml" line="+132"/>
        <source>Data Loss</source>
        <translation>データ損失</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Firmware</source>
        <translation>ファーム</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Data Loss Warning</source>
        <translation>データ損失の警告</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Dataloss Warning</source>
        <translation>データ損失の警告を消去</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data loss has been detected. So far, %1 packets of 10,240 samples have been lost.</source>
        <translation>データ損失が検出されました。これまでに 10,240 サンプルのパケットが %1 個失われました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is often caused by not having enough processing power to handle the incoming data.</source>
        <translation>これは多くの場合、受信データを処理するための処理能力が不足していることが原因です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To fix this problem we recommend the adjusting the following settings in Tessivane:</source>
        <translation>この問題を解決するには、Tessivane の次の設定を調整することをお勧めします:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reduce the data processed in the oscilloscope. This is done by decreasing the x-axis range or by increasing downsampling.</source>
        <translation>オシロスコープで処理するデータを減らします。x 軸の範囲を狭めるか、ダウンサンプリングを増やしてください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reduce the data processed in the spectroscope. This is done by increasing the resolution bandwidth or by increasing downsampling.</source>
        <translation>スペクトルで処理するデータを減らします。分解能帯域幅を広げるか、ダウンサンプリングを増やしてください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn off the digital filters or reduce the filter order. For high downsampling rates, we recommend using a finite impulse response filter as it is computationally less demanding.</source>
        <translation>デジタルフィルターをオフにするか、フィルター次数を下げてください。ダウンサンプリング率が高い場合は、計算負荷の小さい FIR フィルターをお勧めします。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If data loss persists, ensure that you are using the USB 3.0 cable supplied with your device and avoid using USB hubs or splitters.</source>
        <translation>データ損失が続く場合は、付属の USB 3.0 ケーブルを使用し、USB ハブや分配器を使わないでください。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>USB 2.0 Warning</source>
        <translation>USB 2.0 の警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The connection from the PC to the instrument is USB 2.0.</source>
        <translation>PC と計測器の接続は USB 2.0 です。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In USB 2.0 mode the device settings can be controlled, but data cannot be streamed.</source>
        <translation>USB 2.0 モードではデバイスの設定は変更できますが、データをストリーミングすることはできません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This may be caused by using a cable that is only rated for USB 2.0 communication, or by using a USB port on your computer that does not support USB 3.1 Gen 1 or greater.</source>
        <translation>USB 2.0 通信専用のケーブルを使用しているか、USB 3.1 Gen 1 以上に対応していないコンピューターの USB ポートを使用していることが原因の可能性があります。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>QRD80 Firmware</source>
        <translation>QRD80 ファームウェア</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version %1 of the QRD80 detector firmware is now available.</source>
        <translation>QRD80 検出器ファームウェアのバージョン %1 が利用可能になりました。</translation>
    </message>
</context>
<context>
    <name>WarningsDialog</name>
    <message>
        <location filename="../../qml/WarningsDialog.qml" line="+10"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>WarningsUpdateDialog</name>
    <message>
        <location filename="../../qml/WarningsUpdateDialog.qml" line="+15"/>
        <source>Version %1 of Tessivane is now available.</source>
        <translation>Tessivane のバージョン %1 が利用可能になりました。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>For an overview of the update and a list of changes please visit %1</source>
        <translation>アップデートの概要と変更点の一覧は %1 をご覧ください</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Visit %1 to download the installer, or click the Download button for a direct link to the update.</source>
        <translation>%1 からインストーラーをダウンロードするか、「ダウンロード」ボタンをクリックしてアップデートを直接取得してください。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is available</source>
        <translation>%1 が利用可能です</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
</TS>
