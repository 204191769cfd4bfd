<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>BackupFileChooser</name>
    <message>
        <source>Channel Backup File</source>
        <translation>Sender-Backupdatei</translation>
    </message>
    <message>
        <source>Channel Backup File(*.ech)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.ech)&quot; as it is.</extracomment>
        <translation>Sender-Backupdatei (*.ech)</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <translation>Transponderliste</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Senderliste</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>A-Z</source>
        <translation>A-Z</translation>
    </message>
    <message>
        <source>FTA/CAS</source>
        <translation>FTA/CAS</translation>
    </message>
    <message>
        <source>SD/HD</source>
        <translation>SD/HD</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>ChannelAddition</name>
    <message>
        <source>no transponder in that list</source>
        <translation>kein Transponder in jener Liste</translation>
    </message>
</context>
<context>
    <name>ChannelIcons</name>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>scrambled</source>
        <translation>verschlüsselt</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>gesperrt</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
</context>
<context>
    <name>ChannelListPages</name>
    <message>
        <source>No.</source>
        <extracomment>Column heading: the channel&apos;s number.</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Column heading: TV or radio, SD or HD.</extracomment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Lock</source>
        <extracomment>Column heading (noun): the channel&apos;s parental lock.</extracomment>
        <translation>Sperre</translation>
    </message>
</context>
<context>
    <name>Choice</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Unlock</source>
        <extracomment>Whether the channel needs the PIN: not locked, locked.</extracomment>
        <translation>Entsperrt</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>DiSEqC A</source>
        <translation>DiSEqC A</translation>
    </message>
    <message>
        <source>DiSEqC B</source>
        <translation>DiSEqC B</translation>
    </message>
    <message>
        <source>DiSEqC C</source>
        <translation>DiSEqC C</translation>
    </message>
    <message>
        <source>DiSEqC D</source>
        <translation>DiSEqC D</translation>
    </message>
    <message>
        <source>Mini A</source>
        <translation>Mini A</translation>
    </message>
    <message>
        <source>Mini B</source>
        <translation>Mini B</translation>
    </message>
    <message>
        <source>Vertical(14v)</source>
        <translation>Vertikal (14V)</translation>
    </message>
    <message>
        <source>Horizontal(18V)</source>
        <translation>Horizontal (18V)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
</context>
<context>
    <name>DiffReport</name>
    <message numerus="yes">
        <source>channels added: %n</source>
        <extracomment>A count of the compare of two databases; the same plural rules for all ten.</extracomment>
        <translation>
            <numerusform>Sender hinzugefügt: %n</numerusform>
            <numerusform>Sender hinzugefügt: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels removed: %n</source>
        <translation>
            <numerusform>Sender entfernt: %n</numerusform>
            <numerusform>Sender entfernt: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels moved: %n</source>
        <translation>
            <numerusform>Sender verschoben: %n</numerusform>
            <numerusform>Sender verschoben: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels renamed: %n</source>
        <translation>
            <numerusform>Sender umbenannt: %n</numerusform>
            <numerusform>Sender umbenannt: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels changed: %n</source>
        <extracomment>Channels with another PID, service id, CA mask, type, lock or transponder.</extracomment>
        <translation>
            <numerusform>Sender geändert: %n</numerusform>
            <numerusform>Sender geändert: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders added: %n</source>
        <translation>
            <numerusform>Transponder hinzugefügt: %n</numerusform>
            <numerusform>Transponder hinzugefügt: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders removed: %n</source>
        <translation>
            <numerusform>Transponder entfernt: %n</numerusform>
            <numerusform>Transponder entfernt: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders changed: %n</source>
        <translation>
            <numerusform>Transponder geändert: %n</numerusform>
            <numerusform>Transponder geändert: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>satellites changed: %n</source>
        <translation>
            <numerusform>Satelliten geändert: %n</numerusform>
            <numerusform>Satelliten geändert: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>user lists changed: %n</source>
        <extracomment>User lists are the favourites lists 1 to 10.</extracomment>
        <translation>
            <numerusform>Favoritenlisten geändert: %n</numerusform>
            <numerusform>Favoritenlisten geändert: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 (%2 %3 sid %4)</source>
        <extracomment>A change line of the compare: + added, - removed, &gt; moved, ~ changed, = user list. Keep the sign first. %1 channel name, %2 orbital position (&quot;19.2E&quot;), %3 frequency/polarisation (&quot;10729/V&quot;), %4 service id.</extracomment>
        <translation>+ %1 (%2 %3, Service-ID %4)</translation>
    </message>
    <message>
        <source>- %1 (%2 %3 sid %4)</source>
        <extracomment>%1 channel name, %2 orbital position, %3 frequency/polarisation, %4 service id.</extracomment>
        <translation>- %1 (%2 %3, Service-ID %4)</translation>
    </message>
    <message>
        <source>&gt; %1: TV %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 its TV channel number before, %3 after.</extracomment>
        <translation>&gt; %1: TV-Programmplatz %2 -&gt; %3</translation>
    </message>
    <message>
        <source>&gt; %1: radio %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 its radio channel number before, %3 after.</extracomment>
        <translation>&gt; %1: Radio-Programmplatz %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %2: name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>%1 the channel&apos;s name before, %2 its name now (which also leads the line).</extracomment>
        <translation>~ %2: Name „%1“ -&gt; „%2“</translation>
    </message>
    <message>
        <source>~ %1: service_id %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 the value before, %3 after (the same for the PIDs below).</extracomment>
        <translation>~ %1: Service-ID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: pmt_pid %2 -&gt; %3</source>
        <translation>~ %1: PMT-PID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: video_pid %2 -&gt; %3</source>
        <translation>~ %1: Video-PID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: audio_pid %2 -&gt; %3</source>
        <translation>~ %1: Audio-PID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: pcr_pid %2 -&gt; %3</source>
        <translation>~ %1: PCR-PID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: cas_mask %2 -&gt; %3</source>
        <extracomment>The CA mask: which conditional access systems the channel uses.</extracomment>
        <translation>~ %1: CA-Maske %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: service_type %2 -&gt; %3</source>
        <extracomment>The service type as its number: 0 SDTV, 1 radio, 2 HDTV.</extracomment>
        <translation>~ %1: Diensttyp %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: lock %2 -&gt; %3</source>
        <extracomment>The parental lock as its number: 0 unlocked, 1 locked.</extracomment>
        <translation>~ %1: Sperre %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: transponder %2 %3 -&gt; %4 %5</source>
        <extracomment>%1 channel name; %2 %3 the orbital position and frequency/polarisation of its transponder before, %4 %5 after (&quot;19.2E 10729/V -&gt; 13.0E 11034/V&quot;).</extracomment>
        <translation>~ %1: Transponder %2 %3 -&gt; %4 %5</translation>
    </message>
    <message>
        <source>= list %1: %2</source>
        <extracomment>%1 the user (favourites) list&apos;s number, %2 what changed in it.</extracomment>
        <translation>= Favoritenliste %1: %2</translation>
    </message>
    <message>
        <source>+ transponder %1 %2</source>
        <extracomment>%1 orbital position, %2 frequency/symbol rate/polarisation (&quot;10729/22000/V&quot;).</extracomment>
        <translation>+ Transponder %1 %2</translation>
    </message>
    <message>
        <source>- transponder %1 %2</source>
        <extracomment>%1 orbital position, %2 frequency/symbol rate/polarisation.</extracomment>
        <translation>- Transponder %1 %2</translation>
    </message>
    <message>
        <source>~ %1 %2: frequency %3 -&gt; %4</source>
        <extracomment>%1 %2 the transponder as orbital position and frequency/polarisation (&quot;19.2E 11051/V&quot;); %3 the value before, %4 after (the same for the three below).</extracomment>
        <translation>~ %1 %2: Frequenz %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: symbol_rate %3 -&gt; %4</source>
        <translation>~ %1 %2: Symbolrate %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: fec %3 -&gt; %4</source>
        <translation>~ %1 %2: FEC %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: pilot %3 -&gt; %4</source>
        <translation>~ %1 %2: Pilot %3 -&gt; %4</translation>
    </message>
    <message>
        <source>+ satellite %1 (%2)</source>
        <extracomment>%1 satellite name, %2 its orbital position.</extracomment>
        <translation>+ Satellit %1 (%2)</translation>
    </message>
    <message>
        <source>- satellite %1 (%2)</source>
        <extracomment>%1 satellite name, %2 its orbital position.</extracomment>
        <translation>- Satellit %1 (%2)</translation>
    </message>
    <message>
        <source>~ satellite %1 (%2): %3</source>
        <extracomment>%1 satellite name, %2 its orbital position, %3 what changed in it.</extracomment>
        <translation>~ Satellit %1 (%2): %3</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>What changed in a user list or satellite: its name, %1 before, %2 after.</extracomment>
        <translation>Name „%1“ -&gt; „%2“</translation>
    </message>
    <message>
        <source>TV part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s TV channels: %1 entries before, %2 after.</extracomment>
        <translation>Einträge im TV-Teil: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>radio part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s radio channels: %1 entries before, %2 after.</extracomment>
        <translation>Einträge im Radio-Teil: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>LNB %1 %2 -&gt; %3 %4</source>
        <extracomment>A satellite&apos;s LNB: %1 type and %2 power before, %3 %4 after.</extracomment>
        <translation>LNB %1 %2 -&gt; %3 %4</translation>
    </message>
    <message>
        <source>22kHz %1 -&gt; %2</source>
        <extracomment>A satellite&apos;s 22 kHz tone: %1 before, %2 after.</extracomment>
        <translation>22 kHz %1 -&gt; %2</translation>
    </message>
    <message>
        <source>DiSEqC %1 %2 -&gt; %3 %4</source>
        <extracomment>A satellite&apos;s DiSEqC: %1 port and %2 DiSEqC 1.1 input before, %3 %4 after.</extracomment>
        <translation>DiSEqC %1 %2 -&gt; %3 %4</translation>
    </message>
    <message>
        <source>motor %1 -&gt; %2</source>
        <extracomment>A satellite&apos;s motor position number: %1 before, %2 after.</extracomment>
        <translation>Motorposition %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list: &quot;channels added: 3, channels moved: 5&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No changes.</source>
        <translation>Keine Änderungen.</translation>
    </message>
</context>
<context>
    <name>DuplicatesDialog</name>
    <message>
        <source>none</source>
        <extracomment>In the User lists column: the copy is in no user list.</extracomment>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>FieldDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel would.</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FileBrowser</name>
    <message>
        <source>Disk %1</source>
        <extracomment>%1 is the disk&apos;s number, for a partition with &quot;-&quot; and the partition&apos;s number (&quot;1-2&quot;).</extracomment>
        <translation>Datenträger %1</translation>
    </message>
    <message>
        <source>%1 Folder, %2 Files, %3</source>
        <extracomment>The line under a pane: %1 folders, %2 files, %3 the files&apos; total size.</extracomment>
        <translation>%1 Ordner, %2 Dateien, %3</translation>
    </message>
    <message>
        <source>Free Space : %1</source>
        <extracomment>%1 is the free space of the pane&apos;s disk (&quot;1.5 GB&quot;).</extracomment>
        <translation>Freier Speicher: %1</translation>
    </message>
    <message>
        <source>Free Space : unknown</source>
        <translation>Freier Speicher: unbekannt</translation>
    </message>
</context>
<context>
    <name>FindField</name>
    <message>
        <source>Find channel</source>
        <translation>Sender suchen</translation>
    </message>
    <message>
        <source>Clear find field</source>
        <translation>Suchfeld leeren</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Find as you type: %1 channels shown of %2 in the list.</extracomment>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Language of the windows:</source>
        <translation>Sprache der Oberfläche:</translation>
    </message>
</context>
<context>
    <name>MainWindowModel</name>
    <message>
        <source>SAT</source>
        <extracomment>Category: channels by satellite.</extracomment>
        <translation>SAT</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>Category: the user lists.</extracomment>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>A-Z</source>
        <extracomment>Category: channels by first letter.</extracomment>
        <translation>A-Z</translation>
    </message>
    <message>
        <source>FTA/CAS</source>
        <extracomment>Category: free-to-air channels and those of each conditional access system.</extracomment>
        <translation>FTA/CAS</translation>
    </message>
    <message>
        <source>SD/HD</source>
        <extracomment>Category: standard and high definition channels.</extracomment>
        <translation>SD/HD</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Category: channels new since the receiver&apos;s last saved state.</extracomment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>others</source>
        <extracomment>A-Z entry: names that start with no letter.</extracomment>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>FTA</source>
        <extracomment>Free-to-air, the FTA/CAS category&apos;s first entry.</extracomment>
        <translation>FTA</translation>
    </message>
    <message>
        <source>SD</source>
        <extracomment>Standard and high definition.</extracomment>
        <translation>SD</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Max. %1 %2!</source>
        <translation>Max. %1 %2!</translation>
    </message>
    <message>
        <source>No channel name!</source>
        <translation>Kein Sendername!</translation>
    </message>
    <message>
        <source>Max. no. of characters</source>
        <translation>Max. Zeichenanzahl</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Name existiert bereits!</translation>
    </message>
    <message>
        <source>Service ID range</source>
        <translation>Service-ID-Bereich</translation>
    </message>
    <message>
        <source>PMT PID range</source>
        <translation>PMT-PID-Bereich</translation>
    </message>
    <message>
        <source>Video PID range</source>
        <translation>Video-PID-Bereich</translation>
    </message>
    <message>
        <source>Audio PID range</source>
        <translation>Audio-PID-Bereich</translation>
    </message>
    <message>
        <source>PCR PID range</source>
        <translation>PCR-PID-Bereich</translation>
    </message>
    <message>
        <source>Max. no. of transponders reached!</source>
        <translation>Maximale Transponderanzahl erreicht!</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Höchstzahl</translation>
    </message>
    <message>
        <source>Add transponder.</source>
        <extracomment>Shown after a transponder was added: a result (&quot;Transponder added.&quot;), not an instruction.</extracomment>
        <translation>Transponder hinzugefügt.</translation>
    </message>
    <message>
        <source>Delete transponder and channels?</source>
        <translation>Transponder und Sender löschen?</translation>
    </message>
    <message>
        <source>Max. no. of channels in a list reached!</source>
        <translation>Maximale Senderanzahl der Liste erreicht!</translation>
    </message>
    <message>
        <source>Add channel.</source>
        <extracomment>Shown after a channel was added: a result (&quot;Channel added.&quot;), not an instruction.</extracomment>
        <translation>Sender hinzugefügt.</translation>
    </message>
    <message>
        <source>Delete channel?</source>
        <translation>Diesen Sender löschen?</translation>
    </message>
    <message>
        <source>No satellite name!</source>
        <translation>Kein Satellitenname!</translation>
    </message>
    <message>
        <source>Position range</source>
        <translation>Positionsbereich</translation>
    </message>
    <message>
        <source>No LNB frequency!</source>
        <translation>Keine LNB-Frequenz!</translation>
    </message>
    <message>
        <source>LNB range</source>
        <translation>LNB-Bereich</translation>
    </message>
    <message>
        <source>Invalid position no.</source>
        <translation>Ungültige Positionsnummer.</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Position already exists!</source>
        <translation>Position existiert bereits!</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>Frequenzbereich</translation>
    </message>
    <message>
        <source>Symbol rate range</source>
        <translation>Symbolraten-Bereich</translation>
    </message>
    <message>
        <source>Select FEC!</source>
        <translation>FEC wählen!</translation>
    </message>
    <message>
        <source>Select Polarization!</source>
        <translation>Polarisation wählen!</translation>
    </message>
    <message>
        <source>Select Pilot!</source>
        <translation>Pilot wählen!</translation>
    </message>
    <message>
        <source>Transponder already exists!</source>
        <translation>Transponder existiert bereits!</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>TV-Sender</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>Radiosender</translation>
    </message>
    <message>
        <source>Delete channels?</source>
        <translation>Diese Sender löschen?</translation>
    </message>
    <message>
        <source>Wrong PIN!</source>
        <translation>Falsche PIN!</translation>
    </message>
    <message>
        <source>Connection failed!</source>
        <translation>Verbindung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Server disconnected!</source>
        <translation>Verbindung zum Server getrennt!</translation>
    </message>
    <message>
        <source>USB memory connect error!</source>
        <translation>Fehler beim Verbinden des USB-Speichers!</translation>
    </message>
    <message>
        <source>File write error!</source>
        <translation>Fehler beim Schreiben der Datei!</translation>
    </message>
    <message>
        <source>USB memory info error!</source>
        <translation>Fehler beim Lesen der USB-Speicher-Infos!</translation>
    </message>
    <message>
        <source>Data error!</source>
        <translation>Datenfehler!</translation>
    </message>
    <message>
        <source>USB memory free space error!</source>
        <translation>Fehler beim Lesen des freien USB-Speichers!</translation>
    </message>
    <message>
        <source>Version not matching!</source>
        <translation>Version passt nicht!</translation>
    </message>
    <message>
        <source>Channel data do not exist!</source>
        <translation>Keine Senderdaten vorhanden!</translation>
    </message>
    <message>
        <source>File read error!</source>
        <translation>Fehler beim Lesen der Datei!</translation>
    </message>
    <message>
        <source>Update STB first!</source>
        <translation>Zuerst STB aktualisieren!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Install VLC!</source>
        <translation>Bitte VLC installieren!</translation>
    </message>
    <message>
        <source>Exit program?</source>
        <translation>Programm beenden?</translation>
    </message>
    <message>
        <source>Update STB?</source>
        <translation>STB aktualisieren?</translation>
    </message>
    <message>
        <source>Update error!</source>
        <translation>Fehler beim Aktualisieren!</translation>
    </message>
    <message>
        <source>Update STB</source>
        <extracomment>Shown after a successful update: a result (&quot;STB updated&quot;), not the menu command.</extracomment>
        <translation>STB aktualisiert</translation>
    </message>
    <message>
        <source>File open error!</source>
        <translation>Fehler beim Öffnen der Datei!</translation>
    </message>
    <message>
        <source>Data exported!</source>
        <translation>Daten exportiert!</translation>
    </message>
    <message>
        <source>Channel number range</source>
        <translation>Bereich der Sendernummer</translation>
    </message>
    <message>
        <source>Insert new name.</source>
        <translation>Neuen Namen eingeben.</translation>
    </message>
    <message>
        <source>No usb memory connected!</source>
        <translation>Kein USB-Speicher angeschlossen!</translation>
    </message>
    <message>
        <source>Select file!</source>
        <translation>Datei wählen!</translation>
    </message>
    <message>
        <source>Disk full!</source>
        <translation>Datenträger voll!</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>Abbrechen?</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Datei überschreiben?</translation>
    </message>
    <message>
        <source>File not exist!</source>
        <translation>Datei existiert nicht!</translation>
    </message>
    <message>
        <source>File overwrite error!</source>
        <translation>Fehler beim Überschreiben der Datei!</translation>
    </message>
    <message>
        <source>Send error!</source>
        <translation>Sendefehler!</translation>
    </message>
    <message>
        <source>Recv error!</source>
        <translation>Empfangsfehler!</translation>
    </message>
    <message>
        <source>Delete directory and files?</source>
        <translation>Ordner und Dateien löschen?</translation>
    </message>
    <message>
        <source>Directory delete failed!</source>
        <translation>Ordner konnte nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>File delete failed!</source>
        <translation>Datei konnte nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Character not supported!</source>
        <translation>Zeichen nicht unterstützt!</translation>
    </message>
    <message>
        <source>XML error!</source>
        <translation>XML-Fehler!</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>Keine Duplikate gefunden.</translation>
    </message>
    <message>
        <source>Name not supported!</source>
        <translation>Name nicht unterstützt!</translation>
    </message>
    <message>
        <source>Names left out!</source>
        <translation>Namen ausgelassen!</translation>
    </message>
    <message>
        <source>Free space unknown!</source>
        <translation>Freier Speicher unbekannt!</translation>
    </message>
    <message>
        <source>Files not copied!</source>
        <translation>Dateien nicht kopiert!</translation>
    </message>
    <message>
        <source>Player not started!</source>
        <translation>Player nicht gestartet!</translation>
    </message>
    <message>
        <source>History not saved!</source>
        <translation>Verlauf nicht gespeichert!</translation>
    </message>
    <message>
        <source>Receiver differs!</source>
        <extracomment>After an update the receiver was read back: the data it holds differ from what was sent.</extracomment>
        <translation>Daten im Receiver weichen ab!</translation>
    </message>
    <message>
        <source>%1 needed, %2 free</source>
        <extracomment>%1 is the size of the files to copy, %2 the free space on the other side (&quot;1.5 GB&quot;).</extracomment>
        <translation>%1 benötigt, %2 frei</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>After a list of files: %1 more were not listed.</extracomment>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Characters that cannot be sent: %1</source>
        <extracomment>%1 lists the characters of a file name, control characters as &quot;0x0A&quot;.</extracomment>
        <translation>Nicht sendbare Zeichen: %1</translation>
    </message>
    <message>
        <source>%1 MB/s · %2 left</source>
        <extracomment>A copy&apos;s speed: %1 megabytes per second, %2 the time still needed (&quot;3:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 MB/s · noch %2</translation>
    </message>
    <message>
        <source>The receiver shows a line feed, tab or other control character of this name as &quot;?&quot;, so the file cannot be asked for by its name.</source>
        <translation>Der Receiver zeigt Zeilenumbrüche, Tabulatoren und andere Steuerzeichen dieses Namens als „?“ an, daher kann die Datei nicht über ihren Namen angefordert werden.</translation>
    </message>
    <message>
        <source>Copy anyway?</source>
        <translation>Trotzdem kopieren?</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A message line &quot;label : value&quot;, with the colon as the language writes it after a label (&quot;%1: %2&quot; where no space goes before a colon).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Max. no. of satellites reached!</source>
        <translation>Maximale Satellitenanzahl erreicht!</translation>
    </message>
    <message>
        <source>Delete this history entry?</source>
        <translation>Diesen Verlaufseintrag löschen?</translation>
    </message>
    <message>
        <source>%1, downloaded from %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1, heruntergeladen von %2</translation>
    </message>
    <message>
        <source>%1, sent to %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1, gesendet an %2</translation>
    </message>
    <message>
        <source>%1, unsent changes of %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address or &quot;imported&quot;.</extracomment>
        <translation>%1, nicht gesendete Änderungen von %2</translation>
    </message>
    <message>
        <source>It is the newest state downloaded from this receiver.</source>
        <translation>Es ist der neueste von diesem Receiver heruntergeladene Stand.</translation>
    </message>
    <message>
        <source>It is the newest state sent to this receiver.</source>
        <translation>Es ist der neueste an diesen Receiver gesendete Stand.</translation>
    </message>
    <message>
        <source>Among them is the newest state downloaded from or sent to a receiver.</source>
        <translation>Darunter ist der neueste von einem Receiver heruntergeladene oder an ihn gesendete Stand.</translation>
    </message>
    <message>
        <source>History entry changed!</source>
        <translation>Verlaufseintrag geändert!</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied:</source>
        <translation>
            <numerusform>%n Datei wurde nicht kopiert:</numerusform>
            <numerusform>%n Dateien wurden nicht kopiert:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) of the listing cannot be files and were left out:</source>
        <translation>
            <numerusform>%n Name der Auflistung kann keine Datei sein und wurde ausgelassen:</numerusform>
            <numerusform>%n Namen der Auflistung können keine Dateien sein und wurden ausgelassen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n byte(s) differ</source>
        <extracomment>After a checked update, per file of the receiver&apos;s database: %1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%1: %n Byte abweichend</numerusform>
            <numerusform>%1: %n Bytes abweichend</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n history entries?</source>
        <extracomment>Asked before deleting several history entries (2 or more).</extracomment>
        <translation>
            <numerusform>%n Verlaufseintrag löschen?</numerusform>
            <numerusform>%n Verlaufseinträge löschen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>ReceiverHistory</name>
    <message>
        <source>downloaded</source>
        <translation>heruntergeladen</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <source>unsent</source>
        <translation>nicht gesendet</translation>
    </message>
    <message>
        <source>unsent changes</source>
        <translation>nicht gesendete Änderungen</translation>
    </message>
    <message>
        <source>satellites added or removed</source>
        <translation>Satelliten hinzugefügt oder entfernt</translation>
    </message>
    <message>
        <source>no changes</source>
        <translation>keine Änderungen</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
    <message>
        <source>not the size of a backup file</source>
        <translation>nicht die Größe einer Backupdatei</translation>
    </message>
    <message>
        <source>not a backup file</source>
        <translation>keine Backupdatei</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>differs in bytes only</source>
        <translation>unterscheidet sich nur in Bytes</translation>
    </message>
</context>
<context>
    <name>ReportWidgets</name>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SatEditorIcons</name>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>scrambled</source>
        <translation>verschlüsselt</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>gesperrt</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message numerus="yes">
        <source>%n Byte</source>
        <extracomment>A size in bytes, in the plural form the count needs.</extracomment>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <source>%1: not supported by this receiver</source>
        <extracomment>%1 is a modulation or a delivery system with its code rate, such as &quot;DVB-S2 8PSK 9/10&quot;.</extracomment>
        <translation>%1: von diesem Receiver nicht unterstützt</translation>
    </message>
    <message>
        <source>no frequency</source>
        <translation>keine Frequenz</translation>
    </message>
    <message>
        <source>no symbol rate</source>
        <translation>keine Symbolrate</translation>
    </message>
    <message>
        <source>no polarization</source>
        <translation>keine Polarisation</translation>
    </message>
    <message>
        <source>a value that is not a number</source>
        <translation>ein Wert ist keine Zahl</translation>
    </message>
    <message>
        <source>polarization %1: not a known polarization</source>
        <translation>Polarisation %1: unbekannte Polarisation</translation>
    </message>
    <message>
        <source>system %1: not supported by this receiver</source>
        <translation>System %1: von diesem Receiver nicht unterstützt</translation>
    </message>
    <message>
        <source>modulation %1: not a known modulation</source>
        <translation>Modulation %1: unbekannte Modulation</translation>
    </message>
    <message>
        <source>DVB-S2 with FEC auto: not supported by this receiver</source>
        <translation>DVB-S2 mit FEC Auto: von diesem Receiver nicht unterstützt</translation>
    </message>
    <message>
        <source>fec_inner %1: not a known FEC</source>
        <translation>fec_inner %1: unbekannte FEC</translation>
    </message>
    <message>
        <source>frequency %1 MHz: below 1000</source>
        <translation>Frequenz %1 MHz: unter 1000</translation>
    </message>
    <message>
        <source>frequency %1 MHz: above 65535</source>
        <translation>Frequenz %1 MHz: über 65535</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: below 1000</source>
        <translation>Symbolrate %1 kS/s: unter 1000</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: above 65535</source>
        <translation>Symbolrate %1 kS/s: über 65535</translation>
    </message>
    <message>
        <source>not receivable with this LNB</source>
        <translation>mit diesem LNB nicht empfangbar</translation>
    </message>
    <message>
        <source>repeats an earlier transponder of the file</source>
        <translation>wiederholt einen früheren Transponder der Datei</translation>
    </message>
    <message>
        <source>no room</source>
        <translation>kein Platz</translation>
    </message>
    <message>
        <source>left out: changes only</source>
        <translation>ausgelassen: nur Änderungen</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Receiver verified</source>
        <translation>Receiver geprüft</translation>
    </message>
    <message>
        <source>Could not verify</source>
        <translation>Prüfung nicht möglich</translation>
    </message>
</context>
<context>
    <name>tt::AddChannelsDialog</name>
    <message>
        <source>Channels of %1 that the list shown lacks:</source>
        <extracomment>%1 names the backup file or the history entry.</extracomment>
        <translation>Sender aus %1, die der angezeigten Liste fehlen:</translation>
    </message>
    <message>
        <source>Missing:</source>
        <extracomment>Counts above the list: channels missing, ticked, and how many of the ticked fit.</extracomment>
        <translation>Fehlend:</translation>
    </message>
    <message>
        <source>Ticked:</source>
        <translation>Angehakt:</translation>
    </message>
    <message>
        <source>Fit:</source>
        <translation>Passen:</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Name, satellite or transponder</source>
        <translation>Name, Satellit oder Transponder</translation>
    </message>
    <message>
        <source>Tick &amp;all</source>
        <translation>&amp;Alle anhaken</translation>
    </message>
    <message>
        <source>Tick &amp;none</source>
        <translation>&amp;Keine anhaken</translation>
    </message>
    <message>
        <source>Missing channels</source>
        <translation>Fehlende Sender</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>Favoritenlisten</translation>
    </message>
    <message>
        <source>Cannot be added</source>
        <translation>Nicht hinzufügbar</translation>
    </message>
    <message>
        <source>Also put them in their &amp;user lists</source>
        <translation>Auch in ihre &amp;Favoritenlisten aufnehmen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
</context>
<context>
    <name>tt::ApplyOrderDialog</name>
    <message>
        <source>matched by service:</source>
        <translation>nach Service-ID zugeordnet:</translation>
    </message>
    <message>
        <source>matched by name:</source>
        <translation>nach Name zugeordnet:</translation>
    </message>
    <message>
        <source>not in the reference:</source>
        <translation>nicht in der Referenz:</translation>
    </message>
    <message>
        <source>reference channels not found:</source>
        <translation>nicht gefundene Referenzsender:</translation>
    </message>
    <message>
        <source>The channel list matched against %1:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Die Senderliste, abgeglichen mit %1:</translation>
    </message>
    <message>
        <source>&amp;Not in the reference (they go to the end):</source>
        <translation>&amp;Nicht in der Referenz (kommen ans Ende):</translation>
    </message>
    <message>
        <source>Reference channels not &amp;found:</source>
        <translation>Nicht &amp;gefundene Referenzsender:</translation>
    </message>
    <message>
        <source>Also take the user lists and their names</source>
        <translation>Auch die Favoritenlisten und ihre Namen übernehmen</translation>
    </message>
</context>
<context>
    <name>tt::BusyWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tt::ChangesDialog</name>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
</context>
<context>
    <name>tt::ChangesQuestion</name>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Hide changes</source>
        <translation>Änderungen ausblenden</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Änderungen anzeigen</translation>
    </message>
</context>
<context>
    <name>tt::ChannelDialog</name>
    <message>
        <source>Add Channel</source>
        <translation>Sender hinzufügen</translation>
    </message>
    <message>
        <source>Edit Channel Info</source>
        <translation>Senderdaten bearbeiten</translation>
    </message>
    <message>
        <source>Channel name :</source>
        <translation>Sendername:</translation>
    </message>
    <message>
        <source>Channel type :</source>
        <translation>Sendertyp:</translation>
    </message>
    <message>
        <source>Service ID :</source>
        <translation>Service-ID:</translation>
    </message>
    <message>
        <source>PMT PID :</source>
        <extracomment>PID: the packet identifier of the program map table.</extracomment>
        <translation>PMT-PID:</translation>
    </message>
    <message>
        <source>Video PID :</source>
        <translation>Video-PID:</translation>
    </message>
    <message>
        <source>Audio PID :</source>
        <translation>Audio-PID:</translation>
    </message>
    <message>
        <source>PCR PID :</source>
        <extracomment>PID: the packet identifier of the programme clock reference.</extracomment>
        <translation>PCR-PID:</translation>
    </message>
    <message>
        <source>Lock :</source>
        <extracomment>A noun: whether the channel is locked behind the PIN.</extracomment>
        <translation>Sperre:</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tt::ChannelNumberDialog</name>
    <message>
        <source>channel number display</source>
        <translation>Sendernummernanzeige</translation>
    </message>
    <message>
        <source>channel number display : </source>
        <translation>Sendernummernanzeige: </translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>tt::ConnectDialog</name>
    <message>
        <source>Connect</source>
        <comment>title</comment>
        <extracomment>Window title of the dialog that asks for the receiver&apos;s address.</extracomment>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>IP Address :</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>button</comment>
        <extracomment>Button: connect to the receiver.</extracomment>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tt::DeleteDirectoryWindow</name>
    <message>
        <source>Delete directory...</source>
        <translation>Ordner löschen...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Wird gelöscht...</translation>
    </message>
</context>
<context>
    <name>tt::DiskSelectDialog</name>
    <message>
        <source>Disk</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; names.</extracomment>
        <translation>Datenträger</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; sizes.</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Select Disk</source>
        <translation>Datenträger wählen</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Datenträger</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>Button: mounts the selected disk.</extracomment>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button: closes the window without choosing a disk.</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tt::DuplicatesDialog</name>
    <message>
        <source>Duplicate channels</source>
        <translation>Doppelte Sender</translation>
    </message>
    <message>
        <source>Channel (satellite, transponder, service id)</source>
        <translation>Sender (Satellit, Transponder, Service-ID)</translation>
    </message>
    <message>
        <source>Number</source>
        <comment>column</comment>
        <extracomment>The channel&apos;s number in the list.</extracomment>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>Favoritenlisten</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>Duplikate löschen</translation>
    </message>
    <message>
        <source>%1; %2, the copy ticked in each group kept:</source>
        <extracomment>The heading of the duplicates: %1 how many channels have copies (&quot;3 channels with duplicates&quot;), %2 how many copies would go (&quot;4 copies would be deleted&quot;).</extracomment>
        <translation>%1; %2, die markierte Kopie jeder Gruppe bleibt erhalten:</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) with duplicates</source>
        <translation>
            <numerusform>%n Sender mit Duplikaten</numerusform>
            <numerusform>%n Sender mit Duplikaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copy(ies) would be deleted</source>
        <translation>
            <numerusform>%n Kopie würde gelöscht</numerusform>
            <numerusform>%n Kopien würden gelöscht</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::FileBrowserWindow</name>
    <message>
        <source>folder</source>
        <extracomment>What a screen reader says of the folder image in a row of the file browser.</extracomment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; names.</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; sizes.</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a disk&apos;s label (&quot;Disk 1-2&quot;), %2 its size (&quot;64 MB&quot;).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Dateibrowser</translation>
    </message>
    <message>
        <source>PC</source>
        <extracomment>The button that chooses the folder on the PC shown in the left pane.</extracomment>
        <translation>PC</translation>
    </message>
    <message>
        <source>Choose the PC folder</source>
        <translation>Den PC-Ordner auswählen</translation>
    </message>
    <message>
        <source>Choose PC folder</source>
        <translation>PC-Ordner wählen</translation>
    </message>
    <message>
        <source>PC folder</source>
        <translation>PC-Ordner</translation>
    </message>
    <message>
        <source>STB folder</source>
        <extracomment>STB: the satellite receiver.</extracomment>
        <translation>STB-Ordner</translation>
    </message>
    <message>
        <source>Receiver disk</source>
        <translation>Receiver-Datenträger</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <extracomment>Arrow button: copies from the STB&apos;s pane to the PC&apos;s pane (left of it in English). Keep the arrows as they are: right to left shows them mirrored, pointing at the mirrored pane.</extracomment>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <extracomment>Arrow button: copies from the PC&apos;s pane to the STB&apos;s pane (right of it in English). Keep the arrows as they are: right to left shows them mirrored, pointing at the mirrored pane.</extracomment>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>Copy the selected rows from the STB to the PC</source>
        <translation>Ausgewählte Zeilen von der STB auf den PC kopieren</translation>
    </message>
    <message>
        <source>Copy the selected rows from the PC to the STB</source>
        <translation>Ausgewählte Zeilen vom PC auf die STB kopieren</translation>
    </message>
    <message>
        <source>Copy to PC</source>
        <translation>Auf PC kopieren</translation>
    </message>
    <message>
        <source>Copy to STB</source>
        <translation>Auf STB kopieren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>List both folders again (F5)</source>
        <translation>Beide Ordner neu einlesen (F5)</translation>
    </message>
    <message>
        <source>Playing %1…</source>
        <extracomment>%1 is the name of the file being played.</extracomment>
        <translation>%1 wird abgespielt…</translation>
    </message>
    <message>
        <source>Playing… (the receiver is busy)</source>
        <translation>Wiedergabe… (der Receiver ist belegt)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Ordnername:</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>name of a new folder</comment>
        <extracomment>The name a new folder is offered with.</extracomment>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>pane summary</comment>
        <extracomment>The line under a pane: %1 the folders, %2 the files, %3 their total size.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n Folder</source>
        <comment>pane summary</comment>
        <translation>
            <numerusform>%n Ordner</numerusform>
            <numerusform>%n Ordner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Files</source>
        <comment>pane summary</comment>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>What a screen reader says of a file&apos;s row in its first column.</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>column</comment>
        <extracomment>Column title of the images that tell folders from files (narrow: keep it short).</extracomment>
        <translation>Art</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; dates of last change.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Copy to &amp;STB</source>
        <extracomment>Popup entry; the letter after &amp; is underlined and chooses it.</extracomment>
        <translation>Auf &amp;STB kopieren</translation>
    </message>
    <message>
        <source>Copy to &amp;PC</source>
        <extracomment>Popup entry; the letter after &amp; is underlined and chooses it.</extracomment>
        <translation>Auf &amp;PC kopieren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>Popup entry: deletes the selected rows; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <extracomment>Popup entry: renames the selected row; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <extracomment>Popup entry: plays the selected recording with the player; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>&amp;New folder</source>
        <comment>popup entry</comment>
        <extracomment>Popup entry: makes a folder; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Neuer Ordner</translation>
    </message>
    <message>
        <source>PC files, %1</source>
        <extracomment>A screen reader&apos;s name of the left pane: %1 is the PC folder it shows.</extracomment>
        <translation>PC-Dateien, %1</translation>
    </message>
    <message>
        <source>STB files, %1</source>
        <extracomment>A screen reader&apos;s name of the right pane: %1 is the STB folder it shows (&quot;/Movies&quot;).</extracomment>
        <translation>STB-Dateien, %1</translation>
    </message>
    <message>
        <source>Copying to PC</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>Kopieren auf den PC</translation>
    </message>
    <message>
        <source>Copying to STB</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>Kopieren auf die STB</translation>
    </message>
    <message>
        <source>Deleting</source>
        <extracomment>The busy window&apos;s name while rows are deleted on the STB, for a screen reader.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete file %1?</source>
        <extracomment>The delete question for one file; %1 is its name in quotes.</extracomment>
        <translation>Datei %1 löschen?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many files (&quot;3 files&quot;).</extracomment>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many folders (&quot;1 folder&quot;).</extracomment>
        <translation>
            <numerusform>%n Ordner</numerusform>
            <numerusform>%n Ordner</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>The delete question for files only; %1 is how many (&quot;3 files&quot;).</extracomment>
        <translation>%1 löschen?</translation>
    </message>
    <message>
        <source>Delete %1 and %2?</source>
        <extracomment>The delete question for files and folders: %1 how many files, %2 how many folders.</extracomment>
        <translation>%1 und %2 löschen?</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a row&apos;s new name.</extracomment>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a new folder&apos;s name.</extracomment>
        <translation>Neuer Ordner</translation>
    </message>
</context>
<context>
    <name>tt::HistoryDialog</name>
    <message>
        <source>States of the receivers, newest first:</source>
        <translation>Gespeicherte Stände der Receiver, neueste zuerst:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Receiver</translation>
    </message>
    <message>
        <source>What</source>
        <extracomment>What a saved state is: downloaded, sent or unsent changes.</extracomment>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Changes from the entry before</source>
        <translation>Änderungen gegenüber dem vorherigen Eintrag</translation>
    </message>
    <message>
        <source>Compare with current</source>
        <translation>Mit aktuellem Stand vergleichen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add channels from this entry…</source>
        <translation>Sender aus diesem Eintrag hinzufügen…</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 &quot;differs in bytes only&quot;, %2 the files that differ (&quot;chdata.dat&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n byte(s))</source>
        <extracomment>A damaged history entry: %1 why, then its size in bytes.</extracomment>
        <translation>
            <numerusform>%1 (%n Byte)</numerusform>
            <numerusform>%1 (%n Bytes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::Ipv4Edit</name>
    <message>
        <source>Address part %1 of 4</source>
        <extracomment>%1 is the part&apos;s place in the address (1 to 4).</extracomment>
        <translation>Adressteil %1 von 4</translation>
    </message>
</context>
<context>
    <name>tt::MainWindow</name>
    <message>
        <source>TV Channels</source>
        <translation>TV-Sender</translation>
    </message>
    <message>
        <source>Radio Channels</source>
        <translation>Radiosender</translation>
    </message>
    <message>
        <source>&amp;connect to STB</source>
        <translation>Mit STB &amp;verbinden</translation>
    </message>
    <message>
        <source>&amp;update STB</source>
        <translation>STB &amp;aktualisieren</translation>
    </message>
    <message>
        <source>&amp;export data</source>
        <translation>Daten e&amp;xportieren</translation>
    </message>
    <message>
        <source>&amp;import data</source>
        <translation>Daten &amp;importieren</translation>
    </message>
    <message>
        <source>&amp;apply order from backup…</source>
        <translation>&amp;Reihenfolge aus Backup übernehmen…</translation>
    </message>
    <message>
        <source>c&amp;ompare with backup…</source>
        <translation>Mit Backup ver&amp;gleichen…</translation>
    </message>
    <message>
        <source>Histor&amp;y…</source>
        <translation>Verlau&amp;f…</translation>
    </message>
    <message>
        <source>update &amp;transponders from satellites.xml…</source>
        <translation>&amp;Transponder aus satellites.xml aktualisieren…</translation>
    </message>
    <message>
        <source>export &amp;satellites.xml…</source>
        <translation>&amp;satellites.xml exportieren…</translation>
    </message>
    <message>
        <source>&amp;print channel list…</source>
        <translation>Senderliste &amp;drucken…</translation>
    </message>
    <message>
        <source>export c&amp;hannel list…</source>
        <translation>Senderliste ex&amp;portieren…</translation>
    </message>
    <message>
        <source>e&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>edit user &amp;lists</source>
        <translation>&amp;Favoritenlisten bearbeiten</translation>
    </message>
    <message>
        <source>edit &amp;sat lists</source>
        <translation>&amp;Satellitenlisten bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Find duplicates…</source>
        <translation>&amp;Duplikate suchen…</translation>
    </message>
    <message>
        <source>file &amp;browser</source>
        <translation>Datei&amp;browser</translation>
    </message>
    <message>
        <source>channel &amp;number display</source>
        <translation>Sender&amp;nummernanzeige</translation>
    </message>
    <message>
        <source>&amp;Character set…</source>
        <translation>&amp;Zeichensatz…</translation>
    </message>
    <message>
        <source>Lan&amp;guage…</source>
        <translation>S&amp;prache…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>&amp;Rückgängig: Verschieben</translation>
    </message>
    <message>
        <source>&amp;Undo delete</source>
        <translation>&amp;Rückgängig: Löschen</translation>
    </message>
    <message>
        <source>&amp;Undo edit</source>
        <translation>&amp;Rückgängig: Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo import</source>
        <translation>&amp;Rückgängig: Importieren</translation>
    </message>
    <message>
        <source>&amp;Undo download</source>
        <translation>&amp;Rückgängig: Herunterladen</translation>
    </message>
    <message>
        <source>&amp;Undo apply order</source>
        <translation>&amp;Rückgängig: Reihenfolge übernehmen</translation>
    </message>
    <message>
        <source>&amp;Undo update transponders</source>
        <translation>&amp;Rückgängig: Transponder aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Undo delete duplicates</source>
        <translation>&amp;Rückgängig: Duplikate löschen</translation>
    </message>
    <message>
        <source>&amp;Undo restore</source>
        <translation>&amp;Rückgängig: Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo move</source>
        <translation>&amp;Wiederholen: Verschieben</translation>
    </message>
    <message>
        <source>&amp;Redo delete</source>
        <translation>&amp;Wiederholen: Löschen</translation>
    </message>
    <message>
        <source>&amp;Redo edit</source>
        <translation>&amp;Wiederholen: Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Redo import</source>
        <translation>&amp;Wiederholen: Importieren</translation>
    </message>
    <message>
        <source>&amp;Redo download</source>
        <translation>&amp;Wiederholen: Herunterladen</translation>
    </message>
    <message>
        <source>&amp;Redo apply order</source>
        <translation>&amp;Wiederholen: Reihenfolge übernehmen</translation>
    </message>
    <message>
        <source>&amp;Redo update transponders</source>
        <translation>&amp;Wiederholen: Transponder aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Redo delete duplicates</source>
        <translation>&amp;Wiederholen: Duplikate löschen</translation>
    </message>
    <message>
        <source>&amp;Redo restore</source>
        <translation>&amp;Wiederholen: Wiederherstellen</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>How the channels are grouped: SAT, User, A-Z, FTA/CAS and, for TV, SD/HD. The chosen group fills Lists.</source>
        <translation>Wie die Sender gruppiert werden: SAT, Favoriten, A-Z, FTA/CAS und bei TV SD/HD. Die gewählte Gruppe füllt „Listen“.</translation>
    </message>
    <message>
        <source>The entries of the chosen group, such as its satellites or user lists. The chosen entry fills Channels.</source>
        <translation>Die Einträge der gewählten Gruppe, etwa ihre Satelliten oder Favoritenlisten. Der gewählte Eintrag füllt „Sender“.</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Character set of names without a selector:</source>
        <translation>Zeichensatz für Namen ohne Kennung:</translation>
    </message>
    <message>
        <source>User %1</source>
        <extracomment>An unnamed user list; %1 is its number (1 to 10).</extracomment>
        <translation>Favoriten %1</translation>
    </message>
    <message>
        <source>print channel list</source>
        <translation>Senderliste drucken</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The printed channel list&apos;s title: %1 is the category (SAT, User, ...), %2 the entry.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Changes from %1 to the list shown:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Änderungen von %1 zur angezeigten Liste:</translation>
    </message>
    <message>
        <source>Changes from %1 %2 (%3) to the list shown:</source>
        <extracomment>%1 is the receiver&apos;s address, %2 the date and time of the saved state, %3 what it was (downloaded, sent, unsent changes).</extracomment>
        <translation>Änderungen von %1 %2 (%3) zur angezeigten Liste:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>A&amp;dd channels from backup…</source>
        <translation>Sender aus Backup &amp;hinzufügen…</translation>
    </message>
    <message>
        <source>&amp;Undo add channels</source>
        <translation>&amp;Rückgängig: Sender hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Redo add channels</source>
        <translation>&amp;Wiederholen: Sender hinzufügen</translation>
    </message>
</context>
<context>
    <name>tt::OverwriteDialog</name>
    <message>
        <source>Overwrite</source>
        <extracomment>Window title of the question whether an existing file is replaced by the copy.</extracomment>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Überschreiben?</translation>
    </message>
    <message>
        <source>All overwrite</source>
        <extracomment>Choice: every further existing file is overwritten without asking.</extracomment>
        <translation>Alle überschreiben</translation>
    </message>
    <message>
        <source>All skip</source>
        <extracomment>Choice: every further existing file is skipped without asking.</extracomment>
        <translation>Alle überspringen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>tt::PinDialog</name>
    <message>
        <source>Enter PIN</source>
        <translation>PIN eingeben</translation>
    </message>
    <message>
        <source>PIN</source>
        <extracomment>The receiver&apos;s personal identification number.</extracomment>
        <translation>PIN</translation>
    </message>
</context>
<context>
    <name>tt::ProgressWindow</name>
    <message>
        <source>File :</source>
        <extracomment>The bar of the file being copied.</extracomment>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Total :</source>
        <extracomment>The bar of the whole copy run.</extracomment>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tt::RenameDialog</name>
    <message>
        <source>Rename</source>
        <extracomment>The title of the dialog that renames a user list.</extracomment>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Listenname</translation>
    </message>
</context>
<context>
    <name>tt::SatListEditor</name>
    <message>
        <source>edit sat lists</source>
        <translation>Satellitenlisten bearbeiten</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponder bearbeiten</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder hinzufügen</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponder löschen</translation>
    </message>
    <message>
        <source>Update transponders…</source>
        <extracomment>Merges a satellites.xml file into the satellite&apos;s transponders.</extracomment>
        <translation>Transponder aktualisieren…</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Sender bearbeiten</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Sender hinzufügen</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Sender löschen</translation>
    </message>
    <message>
        <source>Satellite :</source>
        <extracomment>Above the list of satellites; the count follows.</extracomment>
        <translation>Satellit:</translation>
    </message>
    <message>
        <source>Transponder :</source>
        <extracomment>Above the list of transponders; the count follows.</extracomment>
        <translation>Transponder:</translation>
    </message>
    <message>
        <source>Channel :</source>
        <extracomment>Above the list of channels; the count follows.</extracomment>
        <translation>Sender:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>TV or radio</source>
        <translation>TV oder Radio</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <extracomment>The title of the dialog that chooses a satellites.xml file.</extracomment>
        <translation>Transponderliste</translation>
    </message>
</context>
<context>
    <name>tt::SatelliteDialog</name>
    <message>
        <source>Edit Satellite Info</source>
        <translation>Satellitendaten bearbeiten</translation>
    </message>
    <message>
        <source>Satellite Name :</source>
        <translation>Satellitenname:</translation>
    </message>
    <message>
        <source>Position :</source>
        <extracomment>The satellite&apos;s orbital position, in degrees East or West.</extracomment>
        <translation>Position:</translation>
    </message>
    <message>
        <source>LNB :</source>
        <translation>LNB:</translation>
    </message>
    <message>
        <source>22 KHz :</source>
        <extracomment>The 22 kHz tone the receiver sends to the LNB.</extracomment>
        <translation>22 kHz:</translation>
    </message>
    <message>
        <source>DiSEqC :</source>
        <translation>DiSEqC:</translation>
    </message>
    <message>
        <source>DiSEqC 1.1 :</source>
        <translation>DiSEqC 1.1:</translation>
    </message>
    <message>
        <source>LNB power :</source>
        <translation>LNB-Spannung:</translation>
    </message>
    <message>
        <source>Satelite position :</source>
        <extracomment>The position number stored in a DiSEqC motor (1 to 47).</extracomment>
        <translation>Motorposition:</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>Short for East, after the orbital position.</extracomment>
        <translation>O</translation>
    </message>
    <message>
        <source>W</source>
        <extracomment>Short for West, after the orbital position.</extracomment>
        <translation>W</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Hemisphäre</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tt::TransponderDialog</name>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder hinzufügen</translation>
    </message>
    <message>
        <source>Edit Transponder Info</source>
        <translation>Transponderdaten bearbeiten</translation>
    </message>
    <message>
        <source>Frequency :</source>
        <extracomment>In MHz.</extracomment>
        <translation>Frequenz:</translation>
    </message>
    <message>
        <source>Symbol Rate :</source>
        <extracomment>In kS/s.</extracomment>
        <translation>Symbolrate:</translation>
    </message>
    <message>
        <source>FEC :</source>
        <extracomment>Forward error correction: the delivery system and the code rate.</extracomment>
        <translation>FEC:</translation>
    </message>
    <message>
        <source>Polar :</source>
        <extracomment>Short for polarisation.</extracomment>
        <translation>Polarisation:</translation>
    </message>
    <message>
        <source>Pilot :</source>
        <extracomment>The DVB-S2 pilot symbols.</extracomment>
        <translation>Pilot:</translation>
    </message>
    <message>
        <source>Delivery system</source>
        <translation>Übertragungssystem</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tt::TransponderImportDialog</name>
    <message>
        <source>satellites matched:</source>
        <translation>zugeordnete Satelliten:</translation>
    </message>
    <message>
        <source>satellites not in the database:</source>
        <translation>Satelliten nicht in der Datenbank:</translation>
    </message>
    <message>
        <source>transponders added:</source>
        <translation>Transponder hinzugefügt:</translation>
    </message>
    <message>
        <source>transponders changed:</source>
        <translation>Transponder geändert:</translation>
    </message>
    <message>
        <source>transponders unchanged:</source>
        <translation>Transponder unverändert:</translation>
    </message>
    <message>
        <source>transponders not in the file:</source>
        <translation>Transponder nicht in der Datei:</translation>
    </message>
    <message>
        <source>transponders skipped:</source>
        <translation>Transponder übersprungen:</translation>
    </message>
    <message>
        <source>(no satellite)</source>
        <translation>(kein Satellit)</translation>
    </message>
    <message>
        <source>Transponders of %1 from %2:</source>
        <extracomment>%1 is the satellite with its position, %2 the file&apos;s name.</extracomment>
        <translation>Transponder von %1 aus %2:</translation>
    </message>
    <message>
        <source>Transponders from %1:</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Transponder aus %1:</translation>
    </message>
    <message>
        <source>The new transponders do not fit. &quot;Apply changes only&quot; takes the changed ones; the new ones count as skipped (no room).</source>
        <translation>Die neuen Transponder haben keinen Platz. „Nur Änderungen übernehmen“ übernimmt die geänderten; die neuen gelten als übersprungen (kein Platz).</translation>
    </message>
    <message>
        <source>The file has no satellite at %1.</source>
        <extracomment>%1 is an orbital position such as 19.2E.</extracomment>
        <translation>Die Datei enthält keinen Satelliten auf %1.</translation>
    </message>
    <message>
        <source>Transponder changes</source>
        <translation>Transponder-Änderungen</translation>
    </message>
    <message>
        <source>Satellite / change</source>
        <translation>Satellit / Änderung</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>%n hinzugefügt</numerusform>
            <numerusform>%n hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n geändert</numerusform>
            <numerusform>%n geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not in the file</source>
        <translation>
            <numerusform>%n nicht in der Datei</numerusform>
            <numerusform>%n nicht in der Datei</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n übersprungen</numerusform>
            <numerusform>%n übersprungen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>satellite heading</comment>
        <extracomment>A satellite&apos;s heading: %1 is the satellite, %2 its counts.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the counts of a satellite&apos;s heading.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>added</source>
        <comment>a transponder</comment>
        <translation>hinzugefügt</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>a transponder</comment>
        <translation>geändert</translation>
    </message>
    <message>
        <source>skipped</source>
        <comment>a transponder</comment>
        <translation>übersprungen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>skipped transponder</comment>
        <extracomment>%1 is the file&apos;s transponder, %2 why it was skipped.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>not in the file</source>
        <comment>a transponder</comment>
        <translation>nicht in der Datei</translation>
    </message>
    <message>
        <source>Apply changes only</source>
        <extracomment>A button: changes the transponders as the review shows.</extracomment>
        <translation>Nur Änderungen übernehmen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>tt::UserListsEditorWindow</name>
    <message>
        <source>edit user lists</source>
        <translation>Favoritenlisten bearbeiten</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>A button: renames the user list shown.</extracomment>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: saves the user lists and closes the window.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>Favoritenliste</translation>
    </message>
    <message>
        <source>Channels from</source>
        <translation>Sender aus</translation>
    </message>
    <message>
        <source>User list channels</source>
        <translation>Sender der Favoritenliste</translation>
    </message>
    <message>
        <source>Channels to add</source>
        <translation>Hinzuzufügende Sender</translation>
    </message>
    <message>
        <source>Add to list</source>
        <translation>Zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Aus Liste entfernen</translation>
    </message>
    <message>
        <source>Add the selected channels to the list (or drag them onto it)</source>
        <translation>Ausgewählte Sender zur Liste hinzufügen (oder auf sie ziehen)</translation>
    </message>
    <message>
        <source>Remove the selected entries from the list</source>
        <translation>Ausgewählte Einträge aus der Liste entfernen</translation>
    </message>
</context>
</TS>
