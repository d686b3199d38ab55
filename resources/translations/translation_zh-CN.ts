<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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
            <translation>光标 %1</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>重置</translation>
        </message>
    </context>
    <context>
        <name>CursorMath</name>
        <message>
            <source>Enter an Equation</source>
            <translation>输入公式</translation>
        </message>
        <message>
            <source>Invalid Equation</source>
            <translation>无效公式</translation>
        </message>
    </context>
    <context>
        <name>CursorTab</name>
        <message>
            <source>To use the x value of oscilloscope cursor 1, type %1. </source>
            <translation>要使用示波器光标 1 的 x 值，请输入 %1。</translation>
        </message>
        <message>
            <source>Similarly, to use the y value of the spectrum cursor 2, type %1. </source>
            <translation>同样，要使用频谱光标 2 的 y 值，请输入 %1。</translation>
        </message>
        <message>
            <source>The following operators can be used with cursor values or numerical constants:</source>
            <translation>以下运算符可用于光标值或数值常量：</translation>
        </message>
        <message>
            <source>Addition</source>
            <translation>加法</translation>
        </message>
        <message>
            <source>Subtraction</source>
            <translation>减法</translation>
        </message>
        <message>
            <source>Multiplication</source>
            <translation>乘法</translation>
        </message>
        <message>
            <source>Division</source>
            <translation>除法</translation>
        </message>
        <message>
            <source>Exponentiation</source>
            <translation>乘方</translation>
        </message>
        <message>
            <source>Modulus</source>
            <translation>取模</translation>
        </message>
        <message>
            <source>The following math functions may also be used:</source>
            <translation>还可以使用以下数学函数：</translation>
        </message>
        <message>
            <source>Constants %1 and '%2 and metric prefixes %3 and %4 may also be used.</source>
            <translation>还可以使用常量 %1 和 %2 以及公制前缀 %3 和 %4。</translation>
        </message>
        <message>
            <source>We would like to acknowledge %1 for their math expressions parser.</source>
            <translation>感谢 %1 提供的数学表达式解析器。</translation>
        </message>
        <message>
            <source>Oscilloscope cursors</source>
            <translation>示波器光标</translation>
        </message>
        <message>
            <source>Frequency cursors</source>
            <translation>频率光标</translation>
        </message>
        <message>
            <source>Cursor math</source>
            <translation>光标运算</translation>
        </message>
        <message>
            <source>Cursor math help</source>
            <translation>光标运算帮助</translation>
        </message>
    </context>
    <context>
        <name>DataManager</name>
        <message>
            <source>Power</source>
            <translation>功率</translation>
        </message>
    </context>
    <context>
        <name>DataTab</name>
        <message>
            <source>Power monitor
output</source>
            <translation>功率监视
输出</translation>
        </message>
        <message>
            <source>Trigger/sync
input</source>
            <translation>触发/同步
输入</translation>
        </message>
        <message>
            <source>None</source>
            <translation>无</translation>
        </message>
        <message>
            <source>Butterworth
2nd order</source>
            <translation>巴特沃斯
二阶</translation>
        </message>
        <message>
            <source>Butterworth
4th order</source>
            <translation>巴特沃斯
四阶</translation>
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
            <translation>高通
二阶</translation>
        </message>
        <message>
            <source>QRD80</source>
            <translation>QRD80</translation>
        </message>
        <message>
            <source>No devices found</source>
            <translation>未找到设备</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>断开</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>连接</translation>
        </message>
        <message>
            <source>High gain</source>
            <translation>高增益</translation>
        </message>
        <message>
            <source>Anti-alias filter</source>
            <translation>抗混叠滤波器</translation>
        </message>
        <message>
            <source>Port S mode</source>
            <translation>端口 S 模式</translation>
        </message>
        <message>
            <source>Port T mode</source>
            <translation>端口 T 模式</translation>
        </message>
        <message>
            <source>Calibration wavelength
(nm)</source>
            <translation>校准波长
(nm)</translation>
        </message>
        <message>
            <source>Filtering and downsampling</source>
            <translation>滤波与降采样</translation>
        </message>
        <message>
            <source>Samplerate
(Hz)</source>
            <translation>采样率
(Hz)</translation>
        </message>
        <message>
            <source>Downsample
factor</source>
            <translation>降采样
因子</translation>
        </message>
        <message>
            <source>Filter type</source>
            <translation>滤波器类型</translation>
        </message>
        <message>
            <source>Filter cutoff
(Hz)</source>
            <translation>截止频率
(Hz)</translation>
        </message>
        <message>
            <source>Port A</source>
            <translation>端口 A</translation>
        </message>
        <message>
            <source>Port B</source>
            <translation>端口 B</translation>
        </message>
        <message>
            <source>Port S</source>
            <translation>端口 S</translation>
        </message>
        <message>
            <source>Port T</source>
            <translation>端口 T</translation>
        </message>
        <message>
            <source>Direct input buffer</source>
            <translation>直接输入缓冲区</translation>
        </message>
        <message>
            <source>Size
(seconds)</source>
            <translation>大小
(秒)</translation>
        </message>
        <message>
            <source>Size
(samples)</source>
            <translation>大小
(采样点)</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>填充</translation>
        </message>
        <message>
            <source>Save trig/sync</source>
            <translation>保存触发/同步</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Pause to enable saving</source>
            <translation>暂停后才能保存</translation>
        </message>
        <message>
            <source>Choose save location</source>
            <translation>选择保存位置</translation>
        </message>
        <message>
            <source>Numpy binary (*.npy)</source>
            <translation>NumPy 二进制 (*.npy)</translation>
        </message>
        <message>
            <source>MATLAB binary (*.mat)</source>
            <translation>MATLAB 二进制 (*.mat)</translation>
        </message>
        <message>
            <source>Text file (*.txt)</source>
            <translation>文本文件 (*.txt)</translation>
        </message>
        <message>
            <source>Raw binary (*.raw)</source>
            <translation>原始二进制 (*.raw)</translation>
        </message>
    </context>
    <context>
        <name>InfoTab</name>
        <message>
            <source>LGPL License for Qt</source>
            <translation>Qt 的 LGPL 许可证</translation>
        </message>
        <message>
            <source>GPL License for FFTW</source>
            <translation>FFTW 的 GPL 许可证</translation>
        </message>
        <message>
            <source>LGPL License for libusb</source>
            <translation>libusb 的 LGPL 许可证</translation>
        </message>
        <message>
            <source>SIL Open Font License for Font Awesome</source>
            <translation>Font Awesome 的 SIL 开放字体许可证</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>信息</translation>
        </message>
        <message>
            <source>To view our products and documentation please visit %1</source>
            <translation>如需查看我们的产品和文档，请访问 %1</translation>
        </message>
        <message>
            <source>If you notice any bugs or if you would like to recommend a feature that would be useful for your application, please email us at %1</source>
            <translation>如果您发现任何错误，或希望建议对您的应用有用的功能，请发送电子邮件至 %1</translation>
        </message>
        <message>
            <source>View licenses</source>
            <translation>查看许可证</translation>
        </message>
        <message>
            <source>General settings</source>
            <translation>常规设置</translation>
        </message>
        <message>
            <source>Fullscreen</source>
            <translation>全屏</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>语言</translation>
        </message>
        <message>
            <source>Licenses</source>
            <translation>许可证</translation>
        </message>
    </context>
    <context>
        <name>PMonitorWarning</name>
        <message>
            <source>Warning: %1 is configured as
power monitor output</source>
            <translation>警告：%1 被配置为
功率监视输出</translation>
        </message>
        <message>
            <source>The %1 port is configured as a power monitor output.  For trigger/sync functionality to work reconfigure the port for trigger/sync input.</source>
            <translation>%1 端口被配置为功率监视输出。  要使用触发/同步功能，请将该端口重新配置为触发/同步输入。</translation>
        </message>
    </context>
    <context>
        <name>PortControls</name>
        <message>
            <source>Digital in</source>
            <translation>数字输入</translation>
        </message>
        <message>
            <source>Digital out</source>
            <translation>数字输出</translation>
        </message>
        <message>
            <source>PWM</source>
            <translation>PWM</translation>
        </message>
        <message>
            <source>Pulse</source>
            <translation>脉冲</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>端口</translation>
        </message>
        <message>
            <source>Port mode</source>
            <translation>端口模式</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>输出电平</translation>
        </message>
        <message>
            <source>Port value</source>
            <translation>端口值</translation>
        </message>
        <message>
            <source>High</source>
            <translation>高</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>低</translation>
        </message>
        <message>
            <source>Read</source>
            <translation>读取</translation>
        </message>
        <message>
            <source>Period (s)</source>
            <translation>周期 (s)</translation>
        </message>
        <message>
            <source>Frequency
(Hz)</source>
            <translation>频率
(Hz)</translation>
        </message>
        <message>
            <source>Duty cycle
(%)</source>
            <translation>占空比
(%)</translation>
        </message>
        <message>
            <source>On time
(seconds)</source>
            <translation>导通时间
(秒)</translation>
        </message>
        <message>
            <source>Pulse Duration
(seconds)</source>
            <translation>脉冲宽度
(秒)</translation>
        </message>
        <message>
            <source>Pulse now</source>
            <translation>立即发出脉冲</translation>
        </message>
    </context>
    <context>
        <name>SettingsTab</name>
        <message>
            <source>Settings</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Show Debug Info</source>
            <translation>显示调试信息</translation>
        </message>
        <message>
            <source>Numeric Precision</source>
            <translation>数值精度</translation>
        </message>
        <message>
            <source>Single</source>
            <translation>单精度</translation>
        </message>
        <message>
            <source>Double</source>
            <translation>双精度</translation>
        </message>
    </context>
    <context>
        <name>SpectrumTab</name>
        <message>
            <source>Lines</source>
            <translation>线</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>点</translation>
        </message>
        <message>
            <source>Fourier transform general settings</source>
            <translation>傅里叶变换常规设置</translation>
        </message>
        <message>
            <source>Resolution BW
(Hz)</source>
            <translation>分辨率带宽
(Hz)</translation>
        </message>
        <message>
            <source>FFT size
(seconds)</source>
            <translation>FFT 长度
(秒)</translation>
        </message>
        <message>
            <source>FFT size
(samples)</source>
            <translation>FFT 长度
(采样点)</translation>
        </message>
        <message>
            <source>Averages per
spectrum</source>
            <translation>每条频谱的
平均次数</translation>
        </message>
        <message>
            <source>Number of spectrums
 in waterfall plot</source>
            <translation>瀑布图中的
 频谱条数</translation>
        </message>
        <message>
            <source>Spectrum memory
(s)</source>
            <translation>频谱存储
(秒)</translation>
        </message>
        <message>
            <source>Spectrum memory
(bytes)</source>
            <translation>频谱存储
(字节)</translation>
        </message>
        <message>
            <source>Spectrum memory max</source>
            <translation>频谱存储上限</translation>
        </message>
        <message>
            <source>bytes</source>
            <translation>字节</translation>
        </message>
        <message>
            <source>Save all spectrums</source>
            <translation>保存全部频谱</translation>
        </message>
        <message>
            <source>Spectrums fill: %1 / %2</source>
            <translation>已填充频谱：%1 / %2</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>显示</translation>
        </message>
        <message>
            <source>Spectrum persist</source>
            <translation>频谱余辉</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>单位</translation>
        </message>
        <message>
            <source>Plotting mode</source>
            <translation>绘图模式</translation>
        </message>
        <message>
            <source>Waterfall plot</source>
            <translation>瀑布图</translation>
        </message>
        <message>
            <source>Waterfall saturation</source>
            <translation>瀑布图饱和度</translation>
        </message>
        <message>
            <source>Choose save location</source>
            <translation>选择保存位置</translation>
        </message>
        <message>
            <source>Numpy binary (*.npy)</source>
            <translation>NumPy 二进制 (*.npy)</translation>
        </message>
        <message>
            <source>MATLAB binary (*.mat)</source>
            <translation>MATLAB 二进制 (*.mat)</translation>
        </message>
        <message>
            <source>Text file (*.txt)</source>
            <translation>文本文件 (*.txt)</translation>
        </message>
        <message>
            <source>Raw binary (*.raw)</source>
            <translation>原始二进制 (*.raw)</translation>
        </message>
    </context>
    <context>
        <name>TessivaneMain</name>
        <message>
            <source>Acquisition did not stop in time, so the change was not made. Please try again.</source>
            <translation>采集未能及时停止，因此未进行更改。请重试。</translation>
        </message>
        <message>
            <source>Saving failed:</source>
            <translation>保存失败：</translation>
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
            <translation>警告：以 USB 2.0 连接</translation>
        </message>
        <message>
            <source>Either the USB cable that you are using or the computer's USB port is not USB 3 compatible. The QRD80's setting can be configured, but digital data collection is disabled.</source>
            <translation>您使用的 USB 线缆或计算机的 USB 端口不兼容 USB 3。可以配置 QRD80 的设置，但数字数据采集已禁用。</translation>
        </message>
    </context>
    <context>
        <name>WarningsBar</name>
        <message>
            <source>Data Loss</source>
            <translation>数据丢失</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Firmware</source>
            <translation>固件</translation>
        </message>
        <message>
            <source>Data Loss Warning</source>
            <translation>数据丢失警告</translation>
        </message>
        <message>
            <source>Clear Dataloss Warning</source>
            <translation>清除数据丢失警告</translation>
        </message>
        <message>
            <source>Data loss has been detected. So far, %1 packets of 10,240 samples have been lost.</source>
            <translation>检测到数据丢失。到目前为止，已丢失 %1 个包含 10,240 个样本的数据包。</translation>
        </message>
        <message>
            <source>This is often caused by not having enough processing power to handle the incoming data.</source>
            <translation>这通常是由于处理能力不足，无法处理传入的数据。</translation>
        </message>
        <message>
            <source>To fix this problem we recommend the adjusting the following settings in Tessivane:</source>
            <translation>要解决此问题，建议在 Tessivane 中调整以下设置：</translation>
        </message>
        <message>
            <source>Reduce the data processed in the oscilloscope. This is done by decreasing the x-axis range or by increasing downsampling.</source>
            <translation>减少示波器处理的数据：缩小 x 轴范围或提高降采样。</translation>
        </message>
        <message>
            <source>Reduce the data processed in the spectroscope. This is done by increasing the resolution bandwidth or by increasing downsampling.</source>
            <translation>减少频谱处理的数据：增大分辨率带宽或提高降采样。</translation>
        </message>
        <message>
            <source>Turn off the digital filters or reduce the filter order. For high downsampling rates, we recommend using a finite impulse response filter as it is computationally less demanding.</source>
            <translation>关闭数字滤波器或降低滤波器阶数。降采样率较高时，建议使用计算量较小的有限冲激响应滤波器。</translation>
        </message>
        <message>
            <source>If data loss persists, ensure that you are using the USB 3.0 cable supplied with your device and avoid using USB hubs or splitters.</source>
            <translation>如果数据丢失仍然存在，请使用设备随附的 USB 3.0 线缆，并避免使用 USB 集线器或分线器。</translation>
        </message>
        <message>
            <source>USB 2.0 Warning</source>
            <translation>USB 2.0 警告</translation>
        </message>
        <message>
            <source>The connection from the PC to the instrument is USB 2.0.</source>
            <translation>PC 与仪器之间的连接为 USB 2.0。</translation>
        </message>
        <message>
            <source>In USB 2.0 mode the device settings can be controlled, but data cannot be streamed.</source>
            <translation>在 USB 2.0 模式下可以控制设备设置，但无法传输数据流。</translation>
        </message>
        <message>
            <source>This may be caused by using a cable that is only rated for USB 2.0 communication, or by using a USB port on your computer that does not support USB 3.1 Gen 1 or greater.</source>
            <translation>这可能是由于使用了仅支持 USB 2.0 通信的线缆，或使用了不支持 USB 3.1 Gen 1 或更高版本的计算机 USB 端口。</translation>
        </message>
        <message>
            <source>QRD80 Firmware</source>
            <translation>QRD80 固件</translation>
        </message>
        <message>
            <source>Version %1 of the QRD80 detector firmware is now available.</source>
            <translation>QRD80 探测器固件 %1 版现已发布。</translation>
        </message>
    </context>
    <context>
        <name>WarningsDialog</name>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>WarningsUpdateDialog</name>
        <message>
            <source>Version %1 of Tessivane is now available.</source>
            <translation>Tessivane %1 版现已发布。</translation>
        </message>
        <message>
            <source>For an overview of the update and a list of changes please visit %1</source>
            <translation>有关更新概述和更改列表，请访问 %1</translation>
        </message>
        <message>
            <source>Visit %1 to download the installer, or click the Download button for a direct link to the update.</source>
            <translation>请访问 %1 下载安装程序，或点击“下载”按钮直接获取更新。</translation>
        </message>
        <message>
            <source>%1 is available</source>
            <translation>%1 可用</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>下载</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>OscilloscopeView</name>
        <message>
            <source>Time</source>
            <translation>时间</translation>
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
            <translation>频率</translation>
        </message>
    </context>
    <context>
        <name>AutoSaveViewForm</name>
        <message>
            <source>Filename template</source>
            <translation>文件名模板</translation>
        </message>
        <message>
            <source>eg. </source>
            <translation>例如 </translation>
        </message>
        <message>
            <source>Save location</source>
            <translation>保存位置</translation>
        </message>
        <message>
            <source>Choose auto-save directory</source>
            <translation>选择自动保存文件夹</translation>
        </message>
    </context>
    <context>
        <name>OscTab</name>
        <message>
            <source>Photodiode</source>
            <translation>光电二极管</translation>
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
            <translation>源</translation>
        </message>
        <message>
            <source>Sweep memory</source>
            <translation>扫描存储</translation>
        </message>
        <message>
            <source>Sweep size
(seconds)</source>
            <translation>扫描长度
(秒)</translation>
        </message>
        <message>
            <source>Sweep size
(samples)</source>
            <translation>扫描长度
(采样点)</translation>
        </message>
        <message>
            <source>Total memory
(bytes)</source>
            <translation>总内存
(字节)</translation>
        </message>
        <message>
            <source>Save sweeps</source>
            <translation>保存扫描</translation>
        </message>
        <message>
            <source>Sweep fill</source>
            <translation>扫描填充</translation>
        </message>
        <message>
            <source>Plotting mode: </source>
            <translation>绘图模式: </translation>
        </message>
        <message>
            <source>Lines</source>
            <translation>线</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>点</translation>
        </message>
        <message>
            <source>Trigger</source>
            <translation>触发</translation>
        </message>
        <message>
            <source>Slope edge</source>
            <translation>边沿</translation>
        </message>
        <message>
            <source>Rising</source>
            <translation>上升</translation>
        </message>
        <message>
            <source>Falling</source>
            <translation>下降</translation>
        </message>
        <message>
            <source>Enable trigger</source>
            <translation>启用触发</translation>
        </message>
        <message>
            <source>Trig delay:</source>
            <translation>触发延迟:</translation>
        </message>
        <message>
            <source>Trig value:</source>
            <translation>触发值:</translation>
        </message>
        <message>
            <source>Arm time
(seconds)</source>
            <translation>预备时间
(秒)</translation>
        </message>
        <message>
            <source>Arm time
(Samples)</source>
            <translation>预备时间
(采样点)</translation>
        </message>
        <message>
            <source>Trigger now</source>
            <translation>立即触发</translation>
        </message>
        <message>
            <source>Hide trigger
cursor</source>
            <translation>隐藏触发
光标</translation>
        </message>
        <message>
            <source>Choose save location</source>
            <translation>选择保存位置</translation>
        </message>
        <message>
            <source>Numpy binary (*.npy)</source>
            <translation>NumPy 二进制 (*.npy)</translation>
        </message>
        <message>
            <source>MATLAB binary (*.mat)</source>
            <translation>MATLAB 二进制 (*.mat)</translation>
        </message>
        <message>
            <source>Text file (*.txt)</source>
            <translation>文本文件 (*.txt)</translation>
        </message>
        <message>
            <source>Raw binary (*.raw)</source>
            <translation>原始二进制 (*.raw)</translation>
        </message>
    </context>
</TS>
