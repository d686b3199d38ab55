<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
    <context>
        <name>AxisButtons</name>
        <message>
            <source>Min</source>
            <translation>最小</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>最大</translation>
        </message>
    </context>
    <context>
        <name>CursorControl</name>
        <message>
            <source>Cursor %1</source>
            <translation>カーソル %1</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>リセット</translation>
        </message>
    </context>
    <context>
        <name>CursorMath</name>
        <message>
            <source>Enter an Equation</source>
            <translation>数式を入力</translation>
        </message>
        <message>
            <source>Invalid Equation</source>
            <translation>無効な数式</translation>
        </message>
    </context>
    <context>
        <name>CursorTab</name>
        <message>
            <source>To use the x value of oscilloscope cursor 1, type %1. </source>
            <translation>オシロスコープのカーソル1のx値を使うには、%1と入力します。</translation>
        </message>
        <message>
            <source>Similarly, to use the y value of the spectrum cursor 2, type %1. </source>
            <translation>同様に、スペクトルのカーソル2のy値を使うには、%1と入力します。</translation>
        </message>
        <message>
            <source>The following operators can be used with cursor values or numerical constants:</source>
            <translation>カーソル値や数値定数には次の演算子を使用できます:</translation>
        </message>
        <message>
            <source>Addition</source>
            <translation>加算</translation>
        </message>
        <message>
            <source>Subtraction</source>
            <translation>減算</translation>
        </message>
        <message>
            <source>Multiplication</source>
            <translation>乗算</translation>
        </message>
        <message>
            <source>Division</source>
            <translation>除算</translation>
        </message>
        <message>
            <source>Exponentiation</source>
            <translation>べき乗</translation>
        </message>
        <message>
            <source>Modulus</source>
            <translation>剰余</translation>
        </message>
        <message>
            <source>The following math functions may also be used:</source>
            <translation>次の数学関数も使用できます:</translation>
        </message>
        <message>
            <source>Constants %1 and '%2 and metric prefixes %3 and %4 may also be used.</source>
            <translation>定数%1と%2、およびメートル法の接頭辞%3と%4も使用できます。</translation>
        </message>
        <message>
            <source>We would like to acknowledge %1 for their math expressions parser.</source>
            <translation>数式パーサーを提供してくださった%1に感謝いたします。</translation>
        </message>
        <message>
            <source>Oscilloscope cursors</source>
            <translation>オシロスコープのカーソル</translation>
        </message>
        <message>
            <source>Frequency cursors</source>
            <translation>周波数カーソル</translation>
        </message>
        <message>
            <source>Cursor math</source>
            <translation>カーソル演算</translation>
        </message>
        <message>
            <source>Cursor math help</source>
            <translation>カーソル演算のヘルプ</translation>
        </message>
    </context>
    <context>
        <name>DataManager</name>
        <message>
            <source>Power</source>
            <translation>パワー</translation>
        </message>
    </context>
    <context>
        <name>DataTab</name>
        <message>
            <source>Power monitor
output</source>
            <translation>パワーモニター
出力</translation>
        </message>
        <message>
            <source>Trigger/sync
input</source>
            <translation>トリガー/同期
入力</translation>
        </message>
        <message>
            <source>None</source>
            <translation>なし</translation>
        </message>
        <message>
            <source>Butterworth
2nd order</source>
            <translation>バターワース
2次</translation>
        </message>
        <message>
            <source>Butterworth
4th order</source>
            <translation>バターワース
4次</translation>
        </message>
        <message>
            <source>Rectangular
FIR</source>
            <translation>矩形
FIR</translation>
        </message>
        <message>
            <source>High pass
2nd order</source>
            <translation>ハイパス
2次</translation>
        </message>
        <message>
            <source>QRD80</source>
            <translation>QRD80</translation>
        </message>
        <message>
            <source>No devices found</source>
            <translation>デバイスが見つかりません</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>切断</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>接続</translation>
        </message>
        <message>
            <source>High gain</source>
            <translation>高ゲイン</translation>
        </message>
        <message>
            <source>Anti-alias filter</source>
            <translation>アンチエイリアスフィルター</translation>
        </message>
        <message>
            <source>Port S mode</source>
            <translation>ポート S モード</translation>
        </message>
        <message>
            <source>Port T mode</source>
            <translation>ポート T モード</translation>
        </message>
        <message>
            <source>Calibration wavelength
(nm)</source>
            <translation>校正波長
(nm)</translation>
        </message>
        <message>
            <source>Filtering and downsampling</source>
            <translation>フィルターとダウンサンプリング</translation>
        </message>
        <message>
            <source>Samplerate
(Hz)</source>
            <translation>サンプルレート
(Hz)</translation>
        </message>
        <message>
            <source>Downsample
factor</source>
            <translation>ダウンサンプル
係数</translation>
        </message>
        <message>
            <source>Filter type</source>
            <translation>フィルターの種類</translation>
        </message>
        <message>
            <source>Filter cutoff
(Hz)</source>
            <translation>カットオフ周波数
(Hz)</translation>
        </message>
        <message>
            <source>Port A</source>
            <translation>ポート A</translation>
        </message>
        <message>
            <source>Port B</source>
            <translation>ポート B</translation>
        </message>
        <message>
            <source>Port S</source>
            <translation>ポート S</translation>
        </message>
        <message>
            <source>Port T</source>
            <translation>ポート T</translation>
        </message>
        <message>
            <source>Direct input buffer</source>
            <translation>直接入力バッファー</translation>
        </message>
        <message>
            <source>Size
(seconds)</source>
            <translation>サイズ
(秒)</translation>
        </message>
        <message>
            <source>Size
(samples)</source>
            <translation>サイズ
(サンプル)</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>充填率</translation>
        </message>
        <message>
            <source>Save trig/sync</source>
            <translation>トリガー/同期を保存</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Pause to enable saving</source>
            <translation>保存するには一時停止してください</translation>
        </message>
        <message>
            <source>Choose save location</source>
            <translation>保存先を選択</translation>
        </message>
        <message>
            <source>Numpy binary (*.npy)</source>
            <translation>NumPy バイナリ (*.npy)</translation>
        </message>
        <message>
            <source>MATLAB binary (*.mat)</source>
            <translation>MATLAB バイナリ (*.mat)</translation>
        </message>
        <message>
            <source>Text file (*.txt)</source>
            <translation>テキストファイル (*.txt)</translation>
        </message>
        <message>
            <source>Raw binary (*.raw)</source>
            <translation>生バイナリ (*.raw)</translation>
        </message>
    </context>
    <context>
        <name>InfoTab</name>
        <message>
            <source>LGPL License for Qt</source>
            <translation>Qt の LGPL ライセンス</translation>
        </message>
        <message>
            <source>GPL License for FFTW</source>
            <translation>FFTW の GPL ライセンス</translation>
        </message>
        <message>
            <source>LGPL License for libusb</source>
            <translation>libusb の LGPL ライセンス</translation>
        </message>
        <message>
            <source>SIL Open Font License for Font Awesome</source>
            <translation>Font Awesome の SIL Open Font License</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>情報</translation>
        </message>
        <message>
            <source>To view our products and documentation please visit %1</source>
            <translation>製品とドキュメントは %1 をご覧ください</translation>
        </message>
        <message>
            <source>If you notice any bugs or if you would like to recommend a feature that would be useful for your application, please email us at %1</source>
            <translation>不具合にお気づきの場合や、用途に役立つ機能のご提案がありましたら、%1 までメールでお知らせください</translation>
        </message>
        <message>
            <source>View licenses</source>
            <translation>ライセンスを表示</translation>
        </message>
        <message>
            <source>General settings</source>
            <translation>一般設定</translation>
        </message>
        <message>
            <source>Fullscreen</source>
            <translation>全画面</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>言語</translation>
        </message>
        <message>
            <source>Licenses</source>
            <translation>ライセンス</translation>
        </message>
    </context>
    <context>
        <name>PMonitorWarning</name>
        <message>
            <source>Warning: %1 is configured as
power monitor output</source>
            <translation>警告: %1 は
パワーモニター出力に設定されています</translation>
        </message>
        <message>
            <source>The %1 port is configured as a power monitor output.  For trigger/sync functionality to work reconfigure the port for trigger/sync input.</source>
            <translation>%1 ポートはパワーモニター出力に設定されています。  トリガー/同期を使うには、ポートをトリガー/同期入力に設定し直してください。</translation>
        </message>
    </context>
    <context>
        <name>PortControls</name>
        <message>
            <source>Digital in</source>
            <translation>デジタル入力</translation>
        </message>
        <message>
            <source>Digital out</source>
            <translation>デジタル出力</translation>
        </message>
        <message>
            <source>PWM</source>
            <translation>PWM</translation>
        </message>
        <message>
            <source>Pulse</source>
            <translation>パルス</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>ポート</translation>
        </message>
        <message>
            <source>Port mode</source>
            <translation>ポートモード</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>出力レベル</translation>
        </message>
        <message>
            <source>Port value</source>
            <translation>ポートの値</translation>
        </message>
        <message>
            <source>High</source>
            <translation>High</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Low</translation>
        </message>
        <message>
            <source>Read</source>
            <translation>読み取り</translation>
        </message>
        <message>
            <source>Period (s)</source>
            <translation>周期 (s)</translation>
        </message>
        <message>
            <source>Frequency
(Hz)</source>
            <translation>周波数
(Hz)</translation>
        </message>
        <message>
            <source>Duty cycle
(%)</source>
            <translation>デューティ比
(%)</translation>
        </message>
        <message>
            <source>On time
(seconds)</source>
            <translation>オン時間
(秒)</translation>
        </message>
        <message>
            <source>Pulse Duration
(seconds)</source>
            <translation>パルス幅
(秒)</translation>
        </message>
        <message>
            <source>Pulse now</source>
            <translation>今すぐパルス</translation>
        </message>
    </context>
    <context>
        <name>SettingsTab</name>
        <message>
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Show Debug Info</source>
            <translation>デバッグ情報を表示</translation>
        </message>
        <message>
            <source>Numeric Precision</source>
            <translation>数値精度</translation>
        </message>
        <message>
            <source>Single</source>
            <translation>単精度</translation>
        </message>
        <message>
            <source>Double</source>
            <translation>倍精度</translation>
        </message>
    </context>
    <context>
        <name>SpectrumTab</name>
        <message>
            <source>Lines</source>
            <translation>線</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>点</translation>
        </message>
        <message>
            <source>Fourier transform general settings</source>
            <translation>フーリエ変換の全般設定</translation>
        </message>
        <message>
            <source>Resolution BW
(Hz)</source>
            <translation>分解能帯域幅
(Hz)</translation>
        </message>
        <message>
            <source>FFT size
(seconds)</source>
            <translation>FFT サイズ
(秒)</translation>
        </message>
        <message>
            <source>FFT size
(samples)</source>
            <translation>FFT サイズ
(サンプル)</translation>
        </message>
        <message>
            <source>Averages per
spectrum</source>
            <translation>スペクトルあたりの
平均回数</translation>
        </message>
        <message>
            <source>Number of spectrums
 in waterfall plot</source>
            <translation>ウォーターフォール表示の
 スペクトル数</translation>
        </message>
        <message>
            <source>Spectrum memory
(s)</source>
            <translation>スペクトルメモリ
(秒)</translation>
        </message>
        <message>
            <source>Spectrum memory
(bytes)</source>
            <translation>スペクトルメモリ
(バイト)</translation>
        </message>
        <message>
            <source>Spectrum memory max</source>
            <translation>スペクトルメモリ上限</translation>
        </message>
        <message>
            <source>bytes</source>
            <translation>バイト</translation>
        </message>
        <message>
            <source>Save all spectrums</source>
            <translation>すべてのスペクトルを保存</translation>
        </message>
        <message>
            <source>Spectrums fill: %1 / %2</source>
            <translation>スペクトルの充填: %1 / %2</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>表示</translation>
        </message>
        <message>
            <source>Spectrum persist</source>
            <translation>スペクトルの残像</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>単位</translation>
        </message>
        <message>
            <source>Plotting mode</source>
            <translation>描画モード</translation>
        </message>
        <message>
            <source>Waterfall plot</source>
            <translation>ウォーターフォール表示</translation>
        </message>
        <message>
            <source>Waterfall saturation</source>
            <translation>ウォーターフォールの彩度</translation>
        </message>
        <message>
            <source>Choose save location</source>
            <translation>保存先を選択</translation>
        </message>
        <message>
            <source>Numpy binary (*.npy)</source>
            <translation>NumPy バイナリ (*.npy)</translation>
        </message>
        <message>
            <source>MATLAB binary (*.mat)</source>
            <translation>MATLAB バイナリ (*.mat)</translation>
        </message>
        <message>
            <source>Text file (*.txt)</source>
            <translation>テキストファイル (*.txt)</translation>
        </message>
        <message>
            <source>Raw binary (*.raw)</source>
            <translation>生バイナリ (*.raw)</translation>
        </message>
    </context>
    <context>
        <name>TessivaneMain</name>
        <message>
            <source>Acquisition did not stop in time, so the change was not made. Please try again.</source>
            <translation>取得が時間内に停止しなかったため、変更は行われませんでした。もう一度お試しください。</translation>
        </message>
        <message>
            <source>Saving failed:</source>
            <translation>保存に失敗しました:</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
    </context>
    <context>
        <name>USBWarning</name>
        <message>
            <source>Warning: connected as USB 2.0</source>
            <translation>警告: USB 2.0 で接続されています</translation>
        </message>
        <message>
            <source>Either the USB cable that you are using or the computer's USB port is not USB 3 compatible. The QRD80's setting can be configured, but digital data collection is disabled.</source>
            <translation>お使いの USB ケーブルまたはコンピューターの USB ポートが USB 3 に対応していません。QRD80 の設定は変更できますが、デジタルデータの収集は無効です。</translation>
        </message>
    </context>
    <context>
        <name>WarningsBar</name>
        <message>
            <source>Data Loss</source>
            <translation>データ損失</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>アップデート</translation>
        </message>
        <message>
            <source>Firmware</source>
            <translation>ファームウェア</translation>
        </message>
        <message>
            <source>Data Loss Warning</source>
            <translation>データ損失の警告</translation>
        </message>
        <message>
            <source>Clear Dataloss Warning</source>
            <translation>データ損失の警告を消去</translation>
        </message>
        <message>
            <source>Data loss has been detected. So far, %1 packets of 10,240 samples have been lost.</source>
            <translation>データ損失が検出されました。これまでに 10,240 サンプルのパケットが %1 個失われました。</translation>
        </message>
        <message>
            <source>This is often caused by not having enough processing power to handle the incoming data.</source>
            <translation>これは多くの場合、受信データを処理するための処理能力が不足していることが原因です。</translation>
        </message>
        <message>
            <source>To fix this problem we recommend the adjusting the following settings in Tessivane:</source>
            <translation>この問題を解決するには、Tessivane の次の設定を調整することをお勧めします:</translation>
        </message>
        <message>
            <source>Reduce the data processed in the oscilloscope. This is done by decreasing the x-axis range or by increasing downsampling.</source>
            <translation>オシロスコープで処理するデータを減らします。x 軸の範囲を狭めるか、ダウンサンプリングを増やしてください。</translation>
        </message>
        <message>
            <source>Reduce the data processed in the spectroscope. This is done by increasing the resolution bandwidth or by increasing downsampling.</source>
            <translation>スペクトルで処理するデータを減らします。分解能帯域幅を広げるか、ダウンサンプリングを増やしてください。</translation>
        </message>
        <message>
            <source>Turn off the digital filters or reduce the filter order. For high downsampling rates, we recommend using a finite impulse response filter as it is computationally less demanding.</source>
            <translation>デジタルフィルターをオフにするか、フィルター次数を下げてください。ダウンサンプリング率が高い場合は、計算負荷の小さい FIR フィルターをお勧めします。</translation>
        </message>
        <message>
            <source>If data loss persists, ensure that you are using the USB 3.0 cable supplied with your device and avoid using USB hubs or splitters.</source>
            <translation>データ損失が続く場合は、付属の USB 3.0 ケーブルを使用し、USB ハブや分配器を使わないでください。</translation>
        </message>
        <message>
            <source>USB 2.0 Warning</source>
            <translation>USB 2.0 の警告</translation>
        </message>
        <message>
            <source>The connection from the PC to the instrument is USB 2.0.</source>
            <translation>PC と計測器の接続は USB 2.0 です。</translation>
        </message>
        <message>
            <source>In USB 2.0 mode the device settings can be controlled, but data cannot be streamed.</source>
            <translation>USB 2.0 モードではデバイスの設定は変更できますが、データをストリーミングすることはできません。</translation>
        </message>
        <message>
            <source>This may be caused by using a cable that is only rated for USB 2.0 communication, or by using a USB port on your computer that does not support USB 3.1 Gen 1 or greater.</source>
            <translation>USB 2.0 通信専用のケーブルを使用しているか、USB 3.1 Gen 1 以上に対応していないコンピューターの USB ポートを使用していることが原因の可能性があります。</translation>
        </message>
        <message>
            <source>QRD80 Firmware</source>
            <translation>QRD80 ファームウェア</translation>
        </message>
        <message>
            <source>Version %1 of the QRD80 detector firmware is now available.</source>
            <translation>QRD80 検出器ファームウェアのバージョン %1 が利用可能になりました。</translation>
        </message>
    </context>
    <context>
        <name>WarningsDialog</name>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
    </context>
    <context>
        <name>WarningsUpdateDialog</name>
        <message>
            <source>Version %1 of Tessivane is now available.</source>
            <translation>Tessivane のバージョン %1 が利用可能になりました。</translation>
        </message>
        <message>
            <source>For an overview of the update and a list of changes please visit %1</source>
            <translation>アップデートの概要と変更点の一覧は %1 をご覧ください</translation>
        </message>
        <message>
            <source>Visit %1 to download the installer, or click the Download button for a direct link to the update.</source>
            <translation>%1 からインストーラーをダウンロードするか、「ダウンロード」ボタンをクリックしてアップデートを直接取得してください。</translation>
        </message>
        <message>
            <source>%1 is available</source>
            <translation>%1 が利用可能です</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>ダウンロード</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
    </context>
    <context>
        <name>OscilloscopeView</name>
        <message>
            <source>Time</source>
            <translation>時間</translation>
        </message>
        <message>
            <source>s</source>
            <translation>s</translation>
        </message>
    </context>
    <context>
        <name>SpectroshaderView</name>
        <message>
            <source>Frequency</source>
            <translation>周波数</translation>
        </message>
    </context>
    <context>
        <name>AutoSaveViewForm</name>
        <message>
            <source>Filename template</source>
            <translation>ファイル名テンプレート</translation>
        </message>
        <message>
            <source>eg. </source>
            <translation>例: </translation>
        </message>
        <message>
            <source>Save location</source>
            <translation>保存先</translation>
        </message>
        <message>
            <source>Choose auto-save directory</source>
            <translation>自動保存フォルダを選択</translation>
        </message>
    </context>
    <context>
        <name>OscTab</name>
        <message>
            <source>Photodiode</source>
            <translation>フォトダイオード</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Sync</translation>
        </message>
        <message>
            <source>Trig</source>
            <translation>Trig</translation>
        </message>
        <message>
            <source>Signal</source>
            <translation>信号</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>ソース</translation>
        </message>
        <message>
            <source>Sweep memory</source>
            <translation>掃引メモリ</translation>
        </message>
        <message>
            <source>Sweep size
(seconds)</source>
            <translation>掃引長
(秒)</translation>
        </message>
        <message>
            <source>Sweep size
(samples)</source>
            <translation>掃引長
(サンプル)</translation>
        </message>
        <message>
            <source>Total memory
(bytes)</source>
            <translation>総メモリ
(バイト)</translation>
        </message>
        <message>
            <source>Save sweeps</source>
            <translation>掃引を保存</translation>
        </message>
        <message>
            <source>Sweep fill</source>
            <translation>掃引の充填</translation>
        </message>
        <message>
            <source>Plotting mode: </source>
            <translation>描画モード: </translation>
        </message>
        <message>
            <source>Lines</source>
            <translation>線</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>点</translation>
        </message>
        <message>
            <source>Trigger</source>
            <translation>トリガー</translation>
        </message>
        <message>
            <source>Slope edge</source>
            <translation>エッジ</translation>
        </message>
        <message>
            <source>Rising</source>
            <translation>立ち上がり</translation>
        </message>
        <message>
            <source>Falling</source>
            <translation>立ち下がり</translation>
        </message>
        <message>
            <source>Enable trigger</source>
            <translation>トリガーを有効化</translation>
        </message>
        <message>
            <source>Trig delay:</source>
            <translation>トリガー遅延:</translation>
        </message>
        <message>
            <source>Trig value:</source>
            <translation>トリガー値:</translation>
        </message>
        <message>
            <source>Arm time
(seconds)</source>
            <translation>アーム時間
(秒)</translation>
        </message>
        <message>
            <source>Arm time
(Samples)</source>
            <translation>アーム時間
(サンプル)</translation>
        </message>
        <message>
            <source>Trigger now</source>
            <translation>今すぐトリガー</translation>
        </message>
        <message>
            <source>Hide trigger
cursor</source>
            <translation>トリガーカーソル
を隠す</translation>
        </message>
        <message>
            <source>Choose save location</source>
            <translation>保存先を選択</translation>
        </message>
        <message>
            <source>Numpy binary (*.npy)</source>
            <translation>NumPy バイナリ (*.npy)</translation>
        </message>
        <message>
            <source>MATLAB binary (*.mat)</source>
            <translation>MATLAB バイナリ (*.mat)</translation>
        </message>
        <message>
            <source>Text file (*.txt)</source>
            <translation>テキストファイル (*.txt)</translation>
        </message>
        <message>
            <source>Raw binary (*.raw)</source>
            <translation>生バイナリ (*.raw)</translation>
        </message>
    </context>
</TS>
