<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AutoSaveViewForm</name>
    <message>
        <location filename="../../qml/SideBar/AutoSaveViewForm.qml" line="+31"/>
        <source>Not used: this template gives an empty file name. Files are still named as below.</source>
        <translation>사용되지 않음: 이 템플릿은 빈 파일 이름을 만듭니다. 파일 이름은 계속 아래 예와 같습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not used: this template gives a name with / or .., which would leave the save location. Files are still named as below.</source>
        <translation>사용되지 않음: 이 템플릿은 / 또는 ..이 들어간 이름을 만들어 저장 위치를 벗어납니다. 파일 이름은 계속 아래 예와 같습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not used: this template gives a file name longer than 255 bytes. Files are still named as below.</source>
        <translation>사용되지 않음: 이 템플릿은 255바이트보다 긴 파일 이름을 만듭니다. 파일 이름은 계속 아래 예와 같습니다.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Filename template</source>
        <translation>파일 이름 템플릿</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>eg. </source>
        <translation>예: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save location</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>This folder does not exist, so auto-save cannot save here. Choose or create a folder.</source>
        <translation>이 폴더가 없으므로 여기에 자동 저장할 수 없습니다. 폴더를 선택하거나 만드십시오.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Choose auto-save directory</source>
        <translation>자동 저장 폴더 선택</translation>
    </message>
</context>
<context>
    <name>AxisButtons</name>
    <message>
        <location filename="../../qml/AxisButtons.qml" line="+155"/>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Max</source>
        <translation>최대</translation>
    </message>
</context>
<context>
    <name>CursorControl</name>
    <message>
        <location filename="../../qml/CursorControl.qml" line="+13"/>
        <source>Cursor %1</source>
        <translation>커서 %1</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
</context>
<context>
    <name>CursorMath</name>
    <message>
        <location filename="../../qml/CursorMath.qml" line="+83"/>
        <source>Enter an Equation</source>
        <translation>수식을 입력하세요</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Invalid Equation</source>
        <translation>잘못된 수식</translation>
    </message>
</context>
<context>
    <name>CursorTab</name>
    <message>
        <location filename="../../qml/SideBar/CursorTab.qml" line="+26"/>
        <source>To use the x value of oscilloscope cursor 1, type %1. </source>
        <translation>오실로스코프 커서 1의 x 값을 사용하려면 %1을(를) 입력하십시오. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Similarly, to use the y value of the spectrum cursor 2, type %1. </source>
        <translation>마찬가지로 스펙트럼 커서 2의 y 값을 사용하려면 %1을(를) 입력하십시오. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The following operators can be used with cursor values or numerical constants:</source>
        <translation>커서 값이나 숫자 상수에는 다음 연산자를 사용할 수 있습니다:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Addition</source>
        <translation>덧셈</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtraction</source>
        <translation>뺄셈</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiplication</source>
        <translation>곱셈</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Division</source>
        <translation>나눗셈</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exponentiation</source>
        <translation>거듭제곱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modulus</source>
        <translation>나머지</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The following math functions may also be used:</source>
        <translation>다음 수학 함수도 사용할 수 있습니다:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Constants %1 and &apos;%2 and metric prefixes %3 and %4 may also be used.</source>
        <translation>상수 %1 및 %2와 미터법 접두사 %3 및 %4도 사용할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tessivane evaluates these expressions with its own expression interpreter.</source>
        <translation>Tessivane은 자체 수식 인터프리터로 이 수식을 계산합니다.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Oscilloscope cursors</source>
        <translation>오실로스코프 커서</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Frequency cursors</source>
        <translation>주파수 커서</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Cursor math</source>
        <translation>커서 연산</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cursor math help</source>
        <translation>커서 연산 도움말</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <location filename="../../qml/DataManager.qml" line="+15"/>
        <source>Power</source>
        <translation>파워</translation>
    </message>
</context>
<context>
    <name>DataTab</name>
    <message>
        <location filename="../../qml/SideBar/DataTab.qml" line="+19"/>
        <source>Power monitor
output</source>
        <translation>파워 모니터
출력</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger/sync
input</source>
        <translation>트리거/동기
입력</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Butterworth
2nd order</source>
        <translation>버터워스
2차</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Butterworth
4th order</source>
        <translation>버터워스
4차</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectangular
FIR</source>
        <translation>사각형
FIR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High pass
2nd order</source>
        <translation>하이패스
2차</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Acquisition is running, so nothing was saved. Pause it and save again.</source>
        <translation>수집이 진행 중이어서 아무것도 저장하지 않았습니다. 일시 정지한 후 다시 저장하십시오.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: saved</source>
        <translation>%1: 저장됨</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>QRD80</source>
        <translation>QRD80</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>High gain</source>
        <translation>고이득</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Anti-alias filter</source>
        <translation>앤티앨리어싱 필터</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Port S mode</source>
        <translation>포트 S 모드</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Port T mode</source>
        <translation>포트 T 모드</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Calibration wavelength
(nm)</source>
        <translation>교정 파장
(nm)</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Filtering and downsampling</source>
        <translation>필터링 및 다운샘플링</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Samplerate
(Hz)</source>
        <translation>샘플링 속도
(Hz)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downsample
factor</source>
        <translation>다운샘플
계수</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Filter type</source>
        <translation>필터 종류</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Filter cutoff
(Hz)</source>
        <translation>차단 주파수
(Hz)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Port A</source>
        <translation>포트 A</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port B</source>
        <translation>포트 B</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port S</source>
        <translation>포트 S</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Port T</source>
        <translation>포트 T</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Direct input buffer</source>
        <translation>직접 입력 버퍼</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Size
(seconds)</source>
        <translation>크기
(초)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size
(samples)</source>
        <translation>크기
(샘플)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Fill</source>
        <translation>채움</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save trig/sync</source>
        <translation>트리거/동기 저장</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause to enable saving</source>
        <translation>저장하려면 일시 정지하십시오</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose save location</source>
        <translation>저장 위치 선택</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Numpy binary (*.npy)</source>
        <translation>NumPy 바이너리 (*.npy)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MATLAB binary (*.mat)</source>
        <translation>MATLAB 바이너리 (*.mat)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text file (*.txt)</source>
        <translation>텍스트 파일 (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw binary (*.raw)</source>
        <translation>원시 바이너리 (*.raw)</translation>
    </message>
</context>
<context>
    <name>DetectorChooser</name>
    <message>
        <location filename="../../qml/SideBar/DetectorChooser.qml" line="+72"/>
        <source>No devices found</source>
        <translation>장치를 찾을 수 없음</translation>
    </message>
</context>
<context>
    <name>InfoTab</name>
    <message>
        <location filename="../../qml/SideBar/InfoTab.qml" line="+15"/>
        <source>LGPL License for Qt</source>
        <translation>Qt의 LGPL 라이선스</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GPL License for FFTW</source>
        <translation>FFTW의 GPL 라이선스</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LGPL License for libusb</source>
        <translation>libusb의 LGPL 라이선스</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SIL Open Font License for Font Awesome</source>
        <translation>Font Awesome의 SIL Open Font License</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>To view our products and documentation please visit %1</source>
        <translation>제품과 문서는 %1 에서 확인하십시오</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>If you notice any bugs or if you would like to recommend a feature that would be useful for your application, please email us at %1</source>
        <translation>버그를 발견하셨거나 용도에 유용한 기능을 제안하고 싶으시면 %1 으로 이메일을 보내 주십시오</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>View licenses</source>
        <translation>라이선스 보기</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>General settings</source>
        <translation>일반 설정</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fullscreen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Licenses</source>
        <translation>라이선스</translation>
    </message>
</context>
<context>
    <name>LazyFileDialog</name>
    <message>
        <location filename="../../qml/LazyFileDialog.qml" line="+170"/>
        <source>Replace file?</source>
        <translation>파일을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace files?</source>
        <translation>파일을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These files already exist. Do you want to replace them?</source>
        <translation>이 파일들이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1이(가) 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
</context>
<context>
    <name>OscTab</name>
    <message>
        <location filename="../../qml/SideBar/OscTab.qml" line="+22"/>
        <source>Photodiode</source>
        <translation>포토다이오드</translation>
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
        <translation>신호</translation>
    </message>
    <message>
        <location line="+167"/>
        <location line="+10"/>
        <location line="+147"/>
        <source>Source</source>
        <translation>소스</translation>
    </message>
    <message>
        <location line="-127"/>
        <location line="+37"/>
        <source>Sweep memory</source>
        <translation>스윕 메모리</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Sweep size
(seconds)</source>
        <translation>스윕 크기
(초)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sweep size
(samples)</source>
        <translation>스윕 크기
(샘플)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Total memory
(bytes)</source>
        <translation>전체 메모리
(바이트)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save sweeps</source>
        <translation>스윕 저장</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sweep fill</source>
        <translation>스윕 채움</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Plotting mode: </source>
        <translation>표시 방식: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lines</source>
        <translation>선</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Points</source>
        <translation>점</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Trigger</source>
        <translation>트리거</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Slope edge</source>
        <translation>에지</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rising</source>
        <translation>상승</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Falling</source>
        <translation>하강</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Enable trigger</source>
        <translation>트리거 사용</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trig delay:</source>
        <translation>트리거 지연:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trig value:</source>
        <translation>트리거 값:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Arm time
(seconds)</source>
        <translation>대기 시간
(초)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Arm time
(Samples)</source>
        <translation>대기 시간
(샘플)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Trigger now</source>
        <translation>지금 트리거</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hide trigger
cursor</source>
        <translation>트리거 커서
숨기기</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Choose save location</source>
        <translation>저장 위치 선택</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Numpy binary (*.npy)</source>
        <translation>NumPy 바이너리 (*.npy)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MATLAB binary (*.mat)</source>
        <translation>MATLAB 바이너리 (*.mat)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text file (*.txt)</source>
        <translation>텍스트 파일 (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw binary (*.raw)</source>
        <translation>원시 바이너리 (*.raw)</translation>
    </message>
</context>
<context>
    <name>OscilloscopeView</name>
    <message>
        <location filename="../../qml/OscilloscopeView.qml" line="+387"/>
        <source>Time</source>
        <translation>시간</translation>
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
        <translation>경고: %1 이(가)
파워 모니터 출력으로 설정되어 있습니다</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The %1 port is configured as a power monitor output.  For trigger/sync functionality to work reconfigure the port for trigger/sync input.</source>
        <translation>%1 포트가 파워 모니터 출력으로 설정되어 있습니다.  트리거/동기 기능을 사용하려면 포트를 트리거/동기 입력으로 다시 설정하십시오.</translation>
    </message>
</context>
<context>
    <name>PortControls</name>
    <message>
        <location filename="../../qml/SideBar/PortControls.qml" line="+14"/>
        <source>Digital in</source>
        <translation>디지털 입력</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Digital out</source>
        <translation>디지털 출력</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PWM</source>
        <translation>PWM</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pulse</source>
        <translation>펄스</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port mode</source>
        <translation>포트 모드</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Drive</source>
        <translation>출력 레벨</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port value</source>
        <translation>포트 값</translation>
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
        <translation>읽기</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Period (s)</source>
        <translation>주기 (s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Frequency
(Hz)</source>
        <translation>주파수
(Hz)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Duty cycle
(%)</source>
        <translation>듀티 사이클
(%)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On time
(seconds)</source>
        <translation>온 시간
(초)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Pulse Duration
(seconds)</source>
        <translation>펄스 폭
(초)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Pulse now</source>
        <translation>지금 펄스</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <location filename="../../qml/SideBar/SettingsTab.qml" line="+43"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Show Debug Info</source>
        <translation>디버그 정보 표시</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Numeric Precision</source>
        <translation>수치 정밀도</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Single</source>
        <translation>단정밀도</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Double</source>
        <translation>배정밀도</translation>
    </message>
</context>
<context>
    <name>SpectroshaderView</name>
    <message>
        <location filename="../../qml/SpectroshaderView.qml" line="+313"/>
        <source>Frequency</source>
        <translation>주파수</translation>
    </message>
</context>
<context>
    <name>SpectrumTab</name>
    <message>
        <location filename="../../qml/SideBar/SpectrumTab.qml" line="+27"/>
        <source>Lines</source>
        <translation>선</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Points</source>
        <translation>점</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Fourier transform general settings</source>
        <translation>푸리에 변환 일반 설정</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Resolution BW
(Hz)</source>
        <translation>분해능 대역폭
(Hz)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FFT size
(seconds)</source>
        <translation>FFT 크기
(초)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FFT size
(samples)</source>
        <translation>FFT 크기
(샘플)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Averages per
spectrum</source>
        <translation>스펙트럼당
평균 횟수</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Number of spectrums
 in waterfall plot</source>
        <translation>워터폴 플롯의
 스펙트럼 수</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Spectrum memory
(s)</source>
        <translation>스펙트럼 메모리
(초)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Spectrum memory
(bytes)</source>
        <translation>스펙트럼 메모리
(바이트)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Spectrum memory max</source>
        <translation>스펙트럼 메모리 최대</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bytes</source>
        <translation>바이트</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save all spectrums</source>
        <translation>모든 스펙트럼 저장</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrums fill: %1 / %2</source>
        <translation>채워진 스펙트럼: %1 / %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Display</source>
        <translation>표시</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Spectrum persist</source>
        <translation>스펙트럼 잔상</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Units</source>
        <translation>단위</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Plotting mode</source>
        <translation>그리기 모드</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Waterfall plot</source>
        <translation>워터폴 플롯</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Waterfall saturation</source>
        <translation>워터폴 채도</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Choose save location</source>
        <translation>저장 위치 선택</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Numpy binary (*.npy)</source>
        <translation>NumPy 바이너리 (*.npy)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MATLAB binary (*.mat)</source>
        <translation>MATLAB 바이너리 (*.mat)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text file (*.txt)</source>
        <translation>텍스트 파일 (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw binary (*.raw)</source>
        <translation>원시 바이너리 (*.raw)</translation>
    </message>
</context>
<context>
    <name>TessivaneMain</name>
    <message>
        <location filename="../../qml/TessivaneMain.qml" line="+76"/>
        <source>Acquisition did not stop in time, so the change was not made. Please try again.</source>
        <translation>수집이 제때 멈추지 않아 변경 사항이 적용되지 않았습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Saving failed:</source>
        <translation>저장 실패:</translation>
    </message>
    <message>
        <location line="+297"/>
        <source>Nothing was saved to %1: no sweep is complete yet.</source>
        <translation>%1에 아무것도 저장하지 않았습니다: 아직 완료된 스윕이 없습니다.</translation>
    </message>
    <message>
        <location line="-285"/>
        <source>%1 was not saved: an earlier save was still waiting to be written. Please save again.</source>
        <translation>%1을(를) 저장하지 않았습니다: 이전 저장이 아직 기록을 기다리고 있었습니다. 다시 저장하십시오.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>A buffer could not be changed: %1. It keeps its previous size and type.</source>
        <translation>버퍼를 변경할 수 없습니다: %1. 이전 크기와 형식을 유지합니다.</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>Auto-save failed and has been switched off. Switch it on again once the cause is mended.</source>
        <translation>자동 저장에 실패하여 꺼졌습니다. 원인을 해결한 후 다시 켜십시오.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Nothing was saved to %1: no spectrum is complete yet.</source>
        <translation>%1에 아무것도 저장하지 않았습니다: 아직 완료된 스펙트럼이 없습니다.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>USBWarning</name>
    <message>
        <location filename="../../qml/SideBar/USBWarning.qml" line="+41"/>
        <source>Warning: connected as USB 2.0</source>
        <translation>경고: USB 2.0으로 연결됨</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Either the USB cable that you are using or the computer&apos;s USB port is not USB 3 compatible. The QRD80&apos;s setting can be configured, but digital data collection is disabled.</source>
        <translation>사용 중인 USB 케이블 또는 컴퓨터의 USB 포트가 USB 3과 호환되지 않습니다. QRD80의 설정은 구성할 수 있지만 디지털 데이터 수집은 비활성화됩니다.</translation>
    </message>
</context>
<context>
    <name>WarningsBar</name>
    <message>
        <location filename="../../qml/WarningsBar.qml" line="+132"/>
        <source>Data Loss</source>
        <translation>데이터 손실</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Firmware</source>
        <translation>펌웨어</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Data Loss Warning</source>
        <translation>데이터 손실 경고</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Dataloss Warning</source>
        <translation>데이터 손실 경고 지우기</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data loss has been detected. So far, %1 packets of 10,240 samples have been lost.</source>
        <translation>데이터 손실이 감지되었습니다. 지금까지 10,240개 샘플로 된 패킷 %1개가 손실되었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is often caused by not having enough processing power to handle the incoming data.</source>
        <translation>이는 대개 들어오는 데이터를 처리할 연산 능력이 부족하기 때문입니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To fix this problem we recommend the adjusting the following settings in Tessivane:</source>
        <translation>이 문제를 해결하려면 Tessivane에서 다음 설정을 조정하는 것이 좋습니다:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reduce the data processed in the oscilloscope. This is done by decreasing the x-axis range or by increasing downsampling.</source>
        <translation>오실로스코프에서 처리하는 데이터를 줄이십시오. x축 범위를 줄이거나 다운샘플링을 늘리면 됩니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reduce the data processed in the spectroscope. This is done by increasing the resolution bandwidth or by increasing downsampling.</source>
        <translation>스펙트럼에서 처리하는 데이터를 줄이십시오. 분해능 대역폭을 늘리거나 다운샘플링을 늘리면 됩니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn off the digital filters or reduce the filter order. For high downsampling rates, we recommend using a finite impulse response filter as it is computationally less demanding.</source>
        <translation>디지털 필터를 끄거나 필터 차수를 낮추십시오. 다운샘플링 비율이 높을 때는 연산 부담이 적은 FIR 필터를 권장합니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If data loss persists, ensure that you are using the USB 3.0 cable supplied with your device and avoid using USB hubs or splitters.</source>
        <translation>데이터 손실이 계속되면 장치와 함께 제공된 USB 3.0 케이블을 사용하고 USB 허브나 분배기를 사용하지 마십시오.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>USB 2.0 Warning</source>
        <translation>USB 2.0 경고</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The connection from the PC to the instrument is USB 2.0.</source>
        <translation>PC와 계측기 사이의 연결이 USB 2.0입니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In USB 2.0 mode the device settings can be controlled, but data cannot be streamed.</source>
        <translation>USB 2.0 모드에서는 장치 설정은 제어할 수 있지만 데이터를 스트리밍할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This may be caused by using a cable that is only rated for USB 2.0 communication, or by using a USB port on your computer that does not support USB 3.1 Gen 1 or greater.</source>
        <translation>USB 2.0 통신 전용 케이블을 사용하거나 USB 3.1 Gen 1 이상을 지원하지 않는 컴퓨터의 USB 포트를 사용하기 때문일 수 있습니다.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>QRD80 Firmware</source>
        <translation>QRD80 펌웨어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version %1 of the QRD80 detector firmware is now available.</source>
        <translation>QRD80 검출기 펌웨어 버전 %1을(를) 사용할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>WarningsDialog</name>
    <message>
        <location filename="../../qml/WarningsDialog.qml" line="+10"/>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>WarningsUpdateDialog</name>
    <message>
        <location filename="../../qml/WarningsUpdateDialog.qml" line="+15"/>
        <source>Version %1 of Tessivane is now available.</source>
        <translation>Tessivane 버전 %1을(를) 사용할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>For an overview of the update and a list of changes please visit %1</source>
        <translation>업데이트 개요와 변경 사항 목록은 %1 에서 확인하십시오</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Visit %1 to download the installer, or click the Download button for a direct link to the update.</source>
        <translation>%1 에서 설치 프로그램을 다운로드하거나 다운로드 버튼을 눌러 업데이트로 바로 이동하십시오.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is available</source>
        <translation>%1 사용 가능</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
</TS>
