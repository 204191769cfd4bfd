<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>LanguageDialog</name>
    <message>
        <source>System default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language of the windows:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Max. %1 %2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No channel name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. no. of characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service ID range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PMT PID range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video PID range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio PID range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCR PID range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. no. of transponders reached!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add transponder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete transponder and channels?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. no. of channels in a list reached!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete channel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No satellite name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No LNB frequency!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LNB range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid position no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position already exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol rate range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select FEC!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Polarization!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Pilot!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder already exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete channels?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong PIN!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server disconnected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB memory connect error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File write error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB memory info error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB memory free space error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version not matching!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel data do not exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File read error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update STB first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install VLC!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit program?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update STB?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update STB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File open error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data exported!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel number range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert new name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No usb memory connected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File overwrite error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recv error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete directory and files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory delete failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File delete failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character not supported!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name not supported!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names left out!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free space unknown!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files not copied!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player not started!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History not saved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver differs!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
