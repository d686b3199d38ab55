<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>DataManager</name>
    <message>
        <source>Power</source>
        <translation>파워</translation>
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
        <location line="+27"/>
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
        <location line="+9"/>
        <source>Fullscreen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Licenses</source>
        <translation>라이선스</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <location filename="../../qml/SideBar/SettingsTab.qml" line="+42"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Show Debug Info</source>
        <translation>디버그 정보 표시</translation>
    </message>
    <message>
        <location line="+19"/>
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
    <name>TessivaneMain</name>
    <message>
        <source>Acquisition did not stop in time, so the change was not made. Please try again.</source>
        <translation>수집이 제때 멈추지 않아 변경 사항이 적용되지 않았습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Saving failed:</source>
        <translation>저장 실패:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>WarningsBar</name>
    <message>
        <location filename="../../qml/WarningsBar.qml" line="+125"/>
        <source>Data Loss</source>
        <translation>데이터 손실</translation>
    </message>
    <message>
        <location line="+31"/>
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
        <location line="+1"/>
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
        <location line="+3"/>
        <source>For an overview of the update and a list of changes please visit %1</source>
        <translation>업데이트 개요와 변경 사항 목록은 %1 에서 확인하십시오</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Visit %1 to download the installer, or click the Download button for a direct link to the update.</source>
        <translation>%1 에서 설치 프로그램을 다운로드하거나 다운로드 버튼을 눌러 업데이트로 바로 이동하십시오.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is available</source>
        <translation>%1 사용 가능</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
</TS>
