<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>BackupFileChooser</name>
    <message>
        <source>Channel Backup File</source>
        <translation>Záloha kanálů</translation>
    </message>
    <message>
        <source>Channel Backup File(*.ech)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.ech)&quot; as it is.</extracomment>
        <translation>Záloha kanálů (*.ech)</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <translation>Seznam transpondérů</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Seznam kanálů</translation>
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
        <translation>Vše</translation>
    </message>
</context>
<context>
    <name>ChannelAddition</name>
    <message>
        <source>no transponder in that list</source>
        <translation>v tom seznamu chybí transpondér</translation>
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
        <translation>kódovaný</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>zamčený</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nový</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanál</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Kódovaný</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zamčeno</translation>
    </message>
</context>
<context>
    <name>ChannelListPages</name>
    <message>
        <source>No.</source>
        <extracomment>Column heading: the channel&apos;s number.</extracomment>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Column heading: TV or radio, SD or HD.</extracomment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelit</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondér</translation>
    </message>
    <message>
        <source>Lock</source>
        <extracomment>Column heading (noun): the channel&apos;s parental lock.</extracomment>
        <translation>Zámek</translation>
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
        <translation>Rádio</translation>
    </message>
    <message>
        <source>Unlock</source>
        <extracomment>Whether the channel needs the PIN: not locked, locked.</extracomment>
        <translation>Odemčeno</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamčeno</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Univerzální</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vyp</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zap</translation>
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
        <translation>Vertikální (14V)</translation>
    </message>
    <message>
        <source>Horizontal(18V)</source>
        <translation>Horizontální (18V)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikální</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontální</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovat</translation>
    </message>
</context>
<context>
    <name>DiffReport</name>
    <message numerus="yes">
        <source>channels added: %n</source>
        <extracomment>A count of the compare of two databases; the same plural rules for all ten.</extracomment>
        <translation>
            <numerusform>Přidané kanály: %n</numerusform>
            <numerusform>Přidané kanály: %n</numerusform>
            <numerusform>Přidané kanály: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels removed: %n</source>
        <translation>
            <numerusform>Odebrané kanály: %n</numerusform>
            <numerusform>Odebrané kanály: %n</numerusform>
            <numerusform>Odebrané kanály: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels moved: %n</source>
        <translation>
            <numerusform>Přesunuté kanály: %n</numerusform>
            <numerusform>Přesunuté kanály: %n</numerusform>
            <numerusform>Přesunuté kanály: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels renamed: %n</source>
        <translation>
            <numerusform>Přejmenované kanály: %n</numerusform>
            <numerusform>Přejmenované kanály: %n</numerusform>
            <numerusform>Přejmenované kanály: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels changed: %n</source>
        <extracomment>Channels with another PID, service id, CA mask, type, lock or transponder.</extracomment>
        <translation>
            <numerusform>Změněné kanály: %n</numerusform>
            <numerusform>Změněné kanály: %n</numerusform>
            <numerusform>Změněné kanály: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders added: %n</source>
        <translation>
            <numerusform>Přidané transpondéry: %n</numerusform>
            <numerusform>Přidané transpondéry: %n</numerusform>
            <numerusform>Přidané transpondéry: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders removed: %n</source>
        <translation>
            <numerusform>Odebrané transpondéry: %n</numerusform>
            <numerusform>Odebrané transpondéry: %n</numerusform>
            <numerusform>Odebrané transpondéry: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders changed: %n</source>
        <translation>
            <numerusform>Změněné transpondéry: %n</numerusform>
            <numerusform>Změněné transpondéry: %n</numerusform>
            <numerusform>Změněné transpondéry: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>satellites changed: %n</source>
        <translation>
            <numerusform>Změněné satelity: %n</numerusform>
            <numerusform>Změněné satelity: %n</numerusform>
            <numerusform>Změněné satelity: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>user lists changed: %n</source>
        <extracomment>User lists are the favourites lists 1 to 10.</extracomment>
        <translation>
            <numerusform>Změněné seznamy oblíbených: %n</numerusform>
            <numerusform>Změněné seznamy oblíbených: %n</numerusform>
            <numerusform>Změněné seznamy oblíbených: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 (%2 %3 sid %4)</source>
        <extracomment>A change line of the compare: + added, - removed, &gt; moved, ~ changed, = user list. Keep the sign first. %1 channel name, %2 orbital position (&quot;19.2E&quot;), %3 frequency/polarisation (&quot;10729/V&quot;), %4 service id.</extracomment>
        <translation>+ %1 (%2 %3, Service ID %4)</translation>
    </message>
    <message>
        <source>- %1 (%2 %3 sid %4)</source>
        <extracomment>%1 channel name, %2 orbital position, %3 frequency/polarisation, %4 service id.</extracomment>
        <translation>- %1 (%2 %3, Service ID %4)</translation>
    </message>
    <message>
        <source>&gt; %1: TV %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 its TV channel number before, %3 after.</extracomment>
        <translation>&gt; %1: číslo TV %2 -&gt; %3</translation>
    </message>
    <message>
        <source>&gt; %1: radio %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 its radio channel number before, %3 after.</extracomment>
        <translation>&gt; %1: číslo rozhlasu %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %2: name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>%1 the channel&apos;s name before, %2 its name now (which also leads the line).</extracomment>
        <translation>~ %2: název „%1“ -&gt; „%2“</translation>
    </message>
    <message>
        <source>~ %1: service_id %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 the value before, %3 after (the same for the PIDs below).</extracomment>
        <translation>~ %1: Service ID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: pmt_pid %2 -&gt; %3</source>
        <translation>~ %1: PMT PID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: video_pid %2 -&gt; %3</source>
        <translation>~ %1: Video PID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: audio_pid %2 -&gt; %3</source>
        <translation>~ %1: Audio PID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: pcr_pid %2 -&gt; %3</source>
        <translation>~ %1: PCR PID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: cas_mask %2 -&gt; %3</source>
        <extracomment>The CA mask: which conditional access systems the channel uses.</extracomment>
        <translation>~ %1: maska CA %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: service_type %2 -&gt; %3</source>
        <extracomment>The service type as its number: 0 SDTV, 1 radio, 2 HDTV.</extracomment>
        <translation>~ %1: typ služby %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: lock %2 -&gt; %3</source>
        <extracomment>The parental lock as its number: 0 unlocked, 1 locked.</extracomment>
        <translation>~ %1: zámek %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: transponder %2 %3 -&gt; %4 %5</source>
        <extracomment>%1 channel name; %2 %3 the orbital position and frequency/polarisation of its transponder before, %4 %5 after (&quot;19.2E 10729/V -&gt; 13.0E 11034/V&quot;).</extracomment>
        <translation>~ %1: transpondér %2 %3 -&gt; %4 %5</translation>
    </message>
    <message>
        <source>= list %1: %2</source>
        <extracomment>%1 the user (favourites) list&apos;s number, %2 what changed in it.</extracomment>
        <translation>= seznam oblíbených %1: %2</translation>
    </message>
    <message>
        <source>+ transponder %1 %2</source>
        <extracomment>%1 orbital position, %2 frequency/symbol rate/polarisation (&quot;10729/22000/V&quot;).</extracomment>
        <translation>+ transpondér %1 %2</translation>
    </message>
    <message>
        <source>- transponder %1 %2</source>
        <extracomment>%1 orbital position, %2 frequency/symbol rate/polarisation.</extracomment>
        <translation>- transpondér %1 %2</translation>
    </message>
    <message>
        <source>~ %1 %2: frequency %3 -&gt; %4</source>
        <extracomment>%1 %2 the transponder as orbital position and frequency/polarisation (&quot;19.2E 11051/V&quot;); %3 the value before, %4 after (the same for the three below).</extracomment>
        <translation>~ %1 %2: frekvence %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: symbol_rate %3 -&gt; %4</source>
        <translation>~ %1 %2: symbolová rychlost %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: fec %3 -&gt; %4</source>
        <translation>~ %1 %2: FEC %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: pilot %3 -&gt; %4</source>
        <translation>~ %1 %2: pilot %3 -&gt; %4</translation>
    </message>
    <message>
        <source>+ satellite %1 (%2)</source>
        <extracomment>%1 satellite name, %2 its orbital position.</extracomment>
        <translation>+ satelit %1 (%2)</translation>
    </message>
    <message>
        <source>- satellite %1 (%2)</source>
        <extracomment>%1 satellite name, %2 its orbital position.</extracomment>
        <translation>- satelit %1 (%2)</translation>
    </message>
    <message>
        <source>~ satellite %1 (%2): %3</source>
        <extracomment>%1 satellite name, %2 its orbital position, %3 what changed in it.</extracomment>
        <translation>~ satelit %1 (%2): %3</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>What changed in a user list or satellite: its name, %1 before, %2 after.</extracomment>
        <translation>název „%1“ -&gt; „%2“</translation>
    </message>
    <message>
        <source>TV part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s TV channels: %1 entries before, %2 after.</extracomment>
        <translation>položky části TV: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>radio part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s radio channels: %1 entries before, %2 after.</extracomment>
        <translation>položky rozhlasové části: %1 -&gt; %2</translation>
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
        <translation>pozice motoru %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list: &quot;channels added: 3, channels moved: 5&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No changes.</source>
        <translation>Beze změn.</translation>
    </message>
</context>
<context>
    <name>DuplicatesDialog</name>
    <message>
        <source>none</source>
        <extracomment>In the User lists column: the copy is in no user list.</extracomment>
        <translation>žádné</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>FileBrowser</name>
    <message>
        <source>Disk %1</source>
        <extracomment>%1 is the disk&apos;s number, for a partition with &quot;-&quot; and the partition&apos;s number (&quot;1-2&quot;).</extracomment>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>%1 Folder, %2 Files, %3</source>
        <extracomment>The line under a pane: %1 folders, %2 files, %3 the files&apos; total size.</extracomment>
        <translation>Složky: %1, soubory: %2, %3</translation>
    </message>
    <message>
        <source>Free Space : %1</source>
        <extracomment>%1 is the free space of the pane&apos;s disk (&quot;1.5 GB&quot;).</extracomment>
        <translation>Volné místo: %1</translation>
    </message>
    <message>
        <source>Free Space : unknown</source>
        <translation>Volné místo: neznámé</translation>
    </message>
</context>
<context>
    <name>FindField</name>
    <message>
        <source>Find channel</source>
        <translation>Hledat kanál</translation>
    </message>
    <message>
        <source>Clear find field</source>
        <translation>Vymazat pole hledání</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Find as you type: %1 channels shown of %2 in the list.</extracomment>
        <translation>%1 z %2</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>System default</source>
        <translation>Výchozí jazyk systému</translation>
    </message>
    <message>
        <source>Language of the windows:</source>
        <translation>Jazyk oken:</translation>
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
        <translation>Oblíbené</translation>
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
        <translation>Nové</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>others</source>
        <extracomment>A-Z entry: names that start with no letter.</extracomment>
        <translation>ostatní</translation>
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
        <translation>%2: max. %1!</translation>
    </message>
    <message>
        <source>No channel name!</source>
        <translation>Chybí název kanálu!</translation>
    </message>
    <message>
        <source>Max. no. of characters</source>
        <translation>Max. počet znaků</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Název již existuje!</translation>
    </message>
    <message>
        <source>Service ID range</source>
        <translation>Rozsah Service ID</translation>
    </message>
    <message>
        <source>PMT PID range</source>
        <translation>Rozsah PMT PID</translation>
    </message>
    <message>
        <source>Video PID range</source>
        <translation>Rozsah video PID</translation>
    </message>
    <message>
        <source>Audio PID range</source>
        <translation>Rozsah audio PID</translation>
    </message>
    <message>
        <source>PCR PID range</source>
        <translation>Rozsah PCR PID</translation>
    </message>
    <message>
        <source>Max. no. of transponders reached!</source>
        <translation>Dosažen max. počet transpondérů!</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Add transponder.</source>
        <extracomment>Shown after a transponder was added: a result (&quot;Transponder added.&quot;), not an instruction.</extracomment>
        <translation>Transpondér byl přidán.</translation>
    </message>
    <message>
        <source>Delete transponder and channels?</source>
        <translation>Smazat transpondér a kanály?</translation>
    </message>
    <message>
        <source>Max. no. of channels in a list reached!</source>
        <translation>Dosažen max. počet kanálů v seznamu!</translation>
    </message>
    <message>
        <source>Add channel.</source>
        <extracomment>Shown after a channel was added: a result (&quot;Channel added.&quot;), not an instruction.</extracomment>
        <translation>Kanál byl přidán.</translation>
    </message>
    <message>
        <source>Delete channel?</source>
        <translation>Smazat kanál?</translation>
    </message>
    <message>
        <source>No satellite name!</source>
        <translation>Chybí název satelitu!</translation>
    </message>
    <message>
        <source>Position range</source>
        <translation>Rozsah pozice</translation>
    </message>
    <message>
        <source>No LNB frequency!</source>
        <translation>Chybí frekvence LNB!</translation>
    </message>
    <message>
        <source>LNB range</source>
        <translation>Rozsah LNB</translation>
    </message>
    <message>
        <source>Invalid position no.</source>
        <translation>Neplatné číslo pozice</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rozsah</translation>
    </message>
    <message>
        <source>Position already exists!</source>
        <translation>Pozice již existuje!</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>Rozsah frekvence</translation>
    </message>
    <message>
        <source>Symbol rate range</source>
        <translation>Rozsah symbolové rychlosti</translation>
    </message>
    <message>
        <source>Select FEC!</source>
        <translation>Vyberte FEC!</translation>
    </message>
    <message>
        <source>Select Polarization!</source>
        <translation>Vyberte polarizaci!</translation>
    </message>
    <message>
        <source>Select Pilot!</source>
        <translation>Vyberte pilot!</translation>
    </message>
    <message>
        <source>Transponder already exists!</source>
        <translation>Transpondér již existuje!</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>TV kanály</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>Rozhlasové kanály</translation>
    </message>
    <message>
        <source>Delete channels?</source>
        <translation>Smazat kanály?</translation>
    </message>
    <message>
        <source>Wrong PIN!</source>
        <translation>Chybný PIN!</translation>
    </message>
    <message>
        <source>Connection failed!</source>
        <translation>Připojení selhalo!</translation>
    </message>
    <message>
        <source>Server disconnected!</source>
        <translation>Server odpojen!</translation>
    </message>
    <message>
        <source>USB memory connect error!</source>
        <translation>Chyba připojení paměti USB!</translation>
    </message>
    <message>
        <source>File write error!</source>
        <translation>Chyba zápisu souboru!</translation>
    </message>
    <message>
        <source>USB memory info error!</source>
        <translation>Chyba informací o paměti USB!</translation>
    </message>
    <message>
        <source>Data error!</source>
        <translation>Chyba dat!</translation>
    </message>
    <message>
        <source>USB memory free space error!</source>
        <translation>Chyba volného místa paměti USB!</translation>
    </message>
    <message>
        <source>Version not matching!</source>
        <translation>Verze nesouhlasí!</translation>
    </message>
    <message>
        <source>Channel data do not exist!</source>
        <translation>Data kanálů neexistují!</translation>
    </message>
    <message>
        <source>File read error!</source>
        <translation>Chyba čtení souboru!</translation>
    </message>
    <message>
        <source>Update STB first!</source>
        <translation>Nejprve aktualizujte STB!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Chyba!</translation>
    </message>
    <message>
        <source>Install VLC!</source>
        <translation>Nainstalujte VLC!</translation>
    </message>
    <message>
        <source>Exit program?</source>
        <translation>Ukončit program?</translation>
    </message>
    <message>
        <source>Update STB?</source>
        <translation>Aktualizovat STB?</translation>
    </message>
    <message>
        <source>Update error!</source>
        <translation>Chyba aktualizace!</translation>
    </message>
    <message>
        <source>Update STB</source>
        <extracomment>Shown after a successful update: a result (&quot;STB updated&quot;), not the menu command.</extracomment>
        <translation>STB bylo aktualizováno</translation>
    </message>
    <message>
        <source>File open error!</source>
        <translation>Chyba otevření souboru!</translation>
    </message>
    <message>
        <source>Data exported!</source>
        <translation>Data exportována!</translation>
    </message>
    <message>
        <source>Channel number range</source>
        <translation>Rozsah čísla kanálu</translation>
    </message>
    <message>
        <source>Insert new name.</source>
        <translation>Zadejte nový název.</translation>
    </message>
    <message>
        <source>No usb memory connected!</source>
        <translation>Není připojena paměť USB!</translation>
    </message>
    <message>
        <source>Select file!</source>
        <translation>Vyberte soubor!</translation>
    </message>
    <message>
        <source>Disk full!</source>
        <translation>Disk je plný!</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>Zrušit?</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Přepsat soubor?</translation>
    </message>
    <message>
        <source>File not exist!</source>
        <translation>Soubor neexistuje!</translation>
    </message>
    <message>
        <source>File overwrite error!</source>
        <translation>Chyba přepsání souboru!</translation>
    </message>
    <message>
        <source>Send error!</source>
        <translation>Chyba odesílání!</translation>
    </message>
    <message>
        <source>Recv error!</source>
        <translation>Chyba příjmu!</translation>
    </message>
    <message>
        <source>Delete directory and files?</source>
        <translation>Smazat složku a soubory?</translation>
    </message>
    <message>
        <source>Directory delete failed!</source>
        <translation>Smazání složky selhalo!</translation>
    </message>
    <message>
        <source>File delete failed!</source>
        <translation>Smazání souboru selhalo!</translation>
    </message>
    <message>
        <source>Character not supported!</source>
        <translation>Nepodporovaný znak!</translation>
    </message>
    <message>
        <source>XML error!</source>
        <translation>Chyba XML!</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>Nenalezeny žádné duplicity.</translation>
    </message>
    <message>
        <source>Name not supported!</source>
        <translation>Nepodporovaný název!</translation>
    </message>
    <message>
        <source>Names left out!</source>
        <translation>Názvy vynechány!</translation>
    </message>
    <message>
        <source>Free space unknown!</source>
        <translation>Volné místo neznámé!</translation>
    </message>
    <message>
        <source>Files not copied!</source>
        <translation>Soubory nebyly zkopírovány!</translation>
    </message>
    <message>
        <source>Player not started!</source>
        <translation>Přehrávač se nespustil!</translation>
    </message>
    <message>
        <source>History not saved!</source>
        <translation>Historie nebyla uložena!</translation>
    </message>
    <message>
        <source>Receiver differs!</source>
        <extracomment>After an update the receiver was read back: the data it holds differ from what was sent.</extracomment>
        <translation>Data v přijímači se liší!</translation>
    </message>
    <message>
        <source>%1 needed, %2 free</source>
        <extracomment>%1 is the size of the files to copy, %2 the free space on the other side (&quot;1.5 GB&quot;).</extracomment>
        <translation>Potřeba %1, volno %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>After a list of files: %1 more were not listed.</extracomment>
        <translation>a dalších %1</translation>
    </message>
    <message>
        <source>Characters that cannot be sent: %1</source>
        <extracomment>%1 lists the characters of a file name, control characters as &quot;0x0A&quot;.</extracomment>
        <translation>Znaky, které nelze odeslat: %1</translation>
    </message>
    <message>
        <source>%1 MB/s · %2 left</source>
        <extracomment>A copy&apos;s speed: %1 megabytes per second, %2 the time still needed (&quot;3:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 MB/s · zbývá %2</translation>
    </message>
    <message>
        <source>The receiver shows a line feed, tab or other control character of this name as &quot;?&quot;, so the file cannot be asked for by its name.</source>
        <translation>Přijímač zobrazuje konec řádku, tabulátor nebo jiný řídicí znak v tomto názvu jako „?“, proto soubor nelze vyžádat podle názvu.</translation>
    </message>
    <message>
        <source>Copy anyway?</source>
        <translation>Přesto kopírovat?</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A message line &quot;label : value&quot;, with the colon as the language writes it after a label (&quot;%1: %2&quot; where no space goes before a colon).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Max. no. of satellites reached!</source>
        <translation>Dosažen max. počet satelitů!</translation>
    </message>
    <message>
        <source>Delete this history entry?</source>
        <translation>Smazat tuto položku historie?</translation>
    </message>
    <message>
        <source>%1, downloaded from %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1, staženo z %2</translation>
    </message>
    <message>
        <source>%1, sent to %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1, odesláno do %2</translation>
    </message>
    <message>
        <source>%1, unsent changes of %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address or &quot;imported&quot;.</extracomment>
        <translation>%1, neodeslané změny z %2</translation>
    </message>
    <message>
        <source>It is the newest state downloaded from this receiver.</source>
        <translation>Je to nejnovější stav stažený z tohoto přijímače.</translation>
    </message>
    <message>
        <source>It is the newest state sent to this receiver.</source>
        <translation>Je to nejnovější stav odeslaný do tohoto přijímače.</translation>
    </message>
    <message>
        <source>Among them is the newest state downloaded from or sent to a receiver.</source>
        <translation>Mezi nimi je nejnovější stav stažený z přijímače nebo do něj odeslaný.</translation>
    </message>
    <message>
        <source>History entry changed!</source>
        <translation>Položka historie se změnila!</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied:</source>
        <translation>
            <numerusform>%n soubor nebyl zkopírován:</numerusform>
            <numerusform>%n soubory nebyly zkopírovány:</numerusform>
            <numerusform>%n souborů nebylo zkopírováno:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) of the listing cannot be files and were left out:</source>
        <translation>
            <numerusform>%n název z výpisu nemůže být souborem a byl vynechán:</numerusform>
            <numerusform>%n názvy z výpisu nemohou být soubory a byly vynechány:</numerusform>
            <numerusform>%n názvů z výpisu nemůže být soubory a bylo vynecháno:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n byte(s) differ</source>
        <extracomment>After a checked update, per file of the receiver&apos;s database: %1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%1: liší se %n bajt</numerusform>
            <numerusform>%1: liší se %n bajty</numerusform>
            <numerusform>%1: liší se %n bajtů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n history entries?</source>
        <extracomment>Asked before deleting several history entries (2 or more).</extracomment>
        <translation>
            <numerusform>Smazat %n položku historie?</numerusform>
            <numerusform>Smazat %n položky historie?</numerusform>
            <numerusform>Smazat %n položek historie?</numerusform>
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
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
</context>
<context>
    <name>ReceiverHistory</name>
    <message>
        <source>downloaded</source>
        <translation>staženo</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>odesláno</translation>
    </message>
    <message>
        <source>unsent</source>
        <translation>neodesláno</translation>
    </message>
    <message>
        <source>unsent changes</source>
        <translation>neodeslané změny</translation>
    </message>
    <message>
        <source>satellites added or removed</source>
        <translation>přidány nebo odebrány satelity</translation>
    </message>
    <message>
        <source>no changes</source>
        <translation>beze změn</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>poškozeno</translation>
    </message>
    <message>
        <source>not the size of a backup file</source>
        <translation>nemá velikost záložního souboru</translation>
    </message>
    <message>
        <source>not a backup file</source>
        <translation>není záložní soubor</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nelze přečíst</translation>
    </message>
    <message>
        <source>differs in bytes only</source>
        <translation>liší se jen v bajtech</translation>
    </message>
</context>
<context>
    <name>ReportWidgets</name>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>rádio</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>scrambled</source>
        <translation>kódovaný</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>zamčený</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 kB</translation>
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
            <numerusform>%n bajt</numerusform>
            <numerusform>%n bajty</numerusform>
            <numerusform>%n bajtů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <source>%1: not supported by this receiver</source>
        <extracomment>%1 is a modulation or a delivery system with its code rate, such as &quot;DVB-S2 8PSK 9/10&quot;.</extracomment>
        <translation>%1: tento přijímač nepodporuje</translation>
    </message>
    <message>
        <source>no frequency</source>
        <translation>chybí frekvence</translation>
    </message>
    <message>
        <source>no symbol rate</source>
        <translation>chybí symbolová rychlost</translation>
    </message>
    <message>
        <source>no polarization</source>
        <translation>chybí polarizace</translation>
    </message>
    <message>
        <source>a value that is not a number</source>
        <translation>hodnota, která není číslo</translation>
    </message>
    <message>
        <source>polarization %1: not a known polarization</source>
        <translation>polarizace %1: neznámá polarizace</translation>
    </message>
    <message>
        <source>system %1: not supported by this receiver</source>
        <translation>systém %1: tento přijímač nepodporuje</translation>
    </message>
    <message>
        <source>modulation %1: not a known modulation</source>
        <translation>modulace %1: neznámá modulace</translation>
    </message>
    <message>
        <source>DVB-S2 with FEC auto: not supported by this receiver</source>
        <translation>DVB-S2 s FEC auto: tento přijímač nepodporuje</translation>
    </message>
    <message>
        <source>fec_inner %1: not a known FEC</source>
        <translation>fec_inner %1: neznámé FEC</translation>
    </message>
    <message>
        <source>frequency %1 MHz: below 1000</source>
        <translation>frekvence %1 MHz: pod 1000</translation>
    </message>
    <message>
        <source>frequency %1 MHz: above 65535</source>
        <translation>frekvence %1 MHz: nad 65535</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: below 1000</source>
        <translation>symbolová rychlost %1 kS/s: pod 1000</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: above 65535</source>
        <translation>symbolová rychlost %1 kS/s: nad 65535</translation>
    </message>
    <message>
        <source>not receivable with this LNB</source>
        <translation>s tímto LNB nelze přijímat</translation>
    </message>
    <message>
        <source>repeats an earlier transponder of the file</source>
        <translation>opakuje dřívější transpondér souboru</translation>
    </message>
    <message>
        <source>no room</source>
        <translation>není místo</translation>
    </message>
    <message>
        <source>left out: changes only</source>
        <translation>vynecháno: jen změny</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Receiver verified</source>
        <translation>Přijímač ověřen</translation>
    </message>
    <message>
        <source>Could not verify</source>
        <translation>Nelze ověřit</translation>
    </message>
</context>
<context>
    <name>tt::AddChannelsDialog</name>
    <message>
        <source>Channels of %1 that the list shown lacks:</source>
        <extracomment>%1 names the backup file or the history entry.</extracomment>
        <translation>Kanály z %1, které zobrazený seznam nemá:</translation>
    </message>
    <message>
        <source>Missing:</source>
        <extracomment>Counts above the list: channels missing, ticked, and how many of the ticked fit.</extracomment>
        <translation>Chybí:</translation>
    </message>
    <message>
        <source>Ticked:</source>
        <translation>Zaškrtnuto:</translation>
    </message>
    <message>
        <source>Fit:</source>
        <translation>Vejde se:</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Hledat:</translation>
    </message>
    <message>
        <source>Name, satellite or transponder</source>
        <translation>Název, satelit nebo transpondér</translation>
    </message>
    <message>
        <source>Tick &amp;all</source>
        <translation>Zaškrtnout &amp;vše</translation>
    </message>
    <message>
        <source>Tick &amp;none</source>
        <translation>&amp;Zrušit zaškrtnutí</translation>
    </message>
    <message>
        <source>Missing channels</source>
        <translation>Chybějící kanály</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanál</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Druh</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelit</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondér</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>Seznamy oblíbených</translation>
    </message>
    <message>
        <source>Cannot be added</source>
        <translation>Nelze přidat</translation>
    </message>
    <message>
        <source>Also put them in their &amp;user lists</source>
        <translation>Zařadit je i do jejich &amp;seznamů oblíbených</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Rádio</translation>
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
        <translation>shoda podle Service ID:</translation>
    </message>
    <message>
        <source>matched by name:</source>
        <translation>shoda podle názvu:</translation>
    </message>
    <message>
        <source>not in the reference:</source>
        <translation>nejsou ve vzoru:</translation>
    </message>
    <message>
        <source>reference channels not found:</source>
        <translation>kanály vzoru nenalezeny:</translation>
    </message>
    <message>
        <source>The channel list matched against %1:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Seznam kanálů porovnaný s %1:</translation>
    </message>
    <message>
        <source>&amp;Not in the reference (they go to the end):</source>
        <translation>&amp;Nejsou ve vzoru (přijdou na konec):</translation>
    </message>
    <message>
        <source>Reference channels not &amp;found:</source>
        <translation>Kanály vzoru &amp;nenalezeny:</translation>
    </message>
    <message>
        <source>Also take the user lists and their names</source>
        <translation>Převzít i seznamy oblíbených a jejich názvy</translation>
    </message>
</context>
<context>
    <name>tt::BusyWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>tt::ChangesDialog</name>
    <message>
        <source>Changes</source>
        <translation>Změny</translation>
    </message>
</context>
<context>
    <name>tt::ChangesQuestion</name>
    <message>
        <source>Changes</source>
        <translation>Změny</translation>
    </message>
    <message>
        <source>Hide changes</source>
        <translation>Skrýt změny</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Zobrazit změny</translation>
    </message>
</context>
<context>
    <name>tt::ChannelDialog</name>
    <message>
        <source>Add Channel</source>
        <translation>Přidat kanál</translation>
    </message>
    <message>
        <source>Edit Channel Info</source>
        <translation>Upravit údaje kanálu</translation>
    </message>
    <message>
        <source>Channel name :</source>
        <translation>Název kanálu:</translation>
    </message>
    <message>
        <source>Channel type :</source>
        <translation>Typ kanálu:</translation>
    </message>
    <message>
        <source>Service ID :</source>
        <translation>Service ID:</translation>
    </message>
    <message>
        <source>PMT PID :</source>
        <extracomment>PID: the packet identifier of the program map table.</extracomment>
        <translation>PMT PID:</translation>
    </message>
    <message>
        <source>Video PID :</source>
        <translation>Video PID:</translation>
    </message>
    <message>
        <source>Audio PID :</source>
        <translation>Audio PID:</translation>
    </message>
    <message>
        <source>PCR PID :</source>
        <extracomment>PID: the packet identifier of the programme clock reference.</extracomment>
        <translation>PCR PID:</translation>
    </message>
    <message>
        <source>Lock :</source>
        <extracomment>A noun: whether the channel is locked behind the PIN.</extracomment>
        <translation>Zámek:</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>tt::ChannelNumberDialog</name>
    <message>
        <source>channel number display</source>
        <translation>Zobrazení čísel kanálů</translation>
    </message>
    <message>
        <source>channel number display : </source>
        <translation>Zobrazení čísel kanálů: </translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>tt::ConnectDialog</name>
    <message>
        <source>Connect</source>
        <comment>title</comment>
        <extracomment>Window title of the dialog that asks for the receiver&apos;s address.</extracomment>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>IP Address :</source>
        <translation>IP adresa:</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>button</comment>
        <extracomment>Button: connect to the receiver.</extracomment>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>tt::DeleteDirectoryWindow</name>
    <message>
        <source>Delete directory...</source>
        <translation>Smazat složku...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Mazání...</translation>
    </message>
</context>
<context>
    <name>tt::DiskSelectDialog</name>
    <message>
        <source>Disk</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; names.</extracomment>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; sizes.</extracomment>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Select Disk</source>
        <translation>Vybrat disk</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Disky</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>Button: mounts the selected disk.</extracomment>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button: closes the window without choosing a disk.</extracomment>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>tt::DuplicatesDialog</name>
    <message>
        <source>Duplicate channels</source>
        <translation>Duplicitní kanály</translation>
    </message>
    <message>
        <source>Channel (satellite, transponder, service id)</source>
        <translation>Kanál (satelit, transpondér, service ID)</translation>
    </message>
    <message>
        <source>Number</source>
        <comment>column</comment>
        <extracomment>The channel&apos;s number in the list.</extracomment>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>Seznamy oblíbených</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>Smazat duplicity</translation>
    </message>
    <message>
        <source>%1; %2, the copy ticked in each group kept:</source>
        <extracomment>The heading of the duplicates: %1 how many channels have copies (&quot;3 channels with duplicates&quot;), %2 how many copies would go (&quot;4 copies would be deleted&quot;).</extracomment>
        <translation>%1; %2, v každé skupině zůstane zaškrtnutá kopie:</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) with duplicates</source>
        <translation>
            <numerusform>%n kanál s duplicitami</numerusform>
            <numerusform>%n kanály s duplicitami</numerusform>
            <numerusform>%n kanálů s duplicitami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copy(ies) would be deleted</source>
        <translation>
            <numerusform>smazala by se %n kopie</numerusform>
            <numerusform>smazaly by se %n kopie</numerusform>
            <numerusform>smazalo by se %n kopií</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::FileBrowserWindow</name>
    <message>
        <source>folder</source>
        <extracomment>What a screen reader says of the folder image in a row of the file browser.</extracomment>
        <translation>složka</translation>
    </message>
    <message>
        <source>File</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; names.</extracomment>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; sizes.</extracomment>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a disk&apos;s label (&quot;Disk 1-2&quot;), %2 its size (&quot;64 MB&quot;).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Prohlížeč souborů</translation>
    </message>
    <message>
        <source>PC</source>
        <extracomment>The button that chooses the folder on the PC shown in the left pane.</extracomment>
        <translation>PC</translation>
    </message>
    <message>
        <source>Choose the PC folder</source>
        <translation>Vyberte složku v PC</translation>
    </message>
    <message>
        <source>Choose PC folder</source>
        <translation>Vybrat složku v PC</translation>
    </message>
    <message>
        <source>PC folder</source>
        <translation>Složka v PC</translation>
    </message>
    <message>
        <source>STB folder</source>
        <extracomment>STB: the satellite receiver.</extracomment>
        <translation>Složka v STB</translation>
    </message>
    <message>
        <source>Receiver disk</source>
        <translation>Disk přijímače</translation>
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
        <translation>Kopírovat vybrané řádky z STB do PC</translation>
    </message>
    <message>
        <source>Copy the selected rows from the PC to the STB</source>
        <translation>Kopírovat vybrané řádky z PC do STB</translation>
    </message>
    <message>
        <source>Copy to PC</source>
        <translation>Kopírovat do PC</translation>
    </message>
    <message>
        <source>Copy to STB</source>
        <translation>Kopírovat do STB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>List both folders again (F5)</source>
        <translation>Znovu načíst obě složky (F5)</translation>
    </message>
    <message>
        <source>Playing %1…</source>
        <extracomment>%1 is the name of the file being played.</extracomment>
        <translation>Přehrává se %1…</translation>
    </message>
    <message>
        <source>Playing… (the receiver is busy)</source>
        <translation>Přehrávání… (přijímač je zaneprázdněn)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nový název:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Název složky:</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>name of a new folder</comment>
        <extracomment>The name a new folder is offered with.</extracomment>
        <translation>Nová složka</translation>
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
            <numerusform>%n složka</numerusform>
            <numerusform>%n složky</numerusform>
            <numerusform>%n složek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Files</source>
        <comment>pane summary</comment>
        <translation>
            <numerusform>%n soubor</numerusform>
            <numerusform>%n soubory</numerusform>
            <numerusform>%n souborů</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>What a screen reader says of a file&apos;s row in its first column.</extracomment>
        <translation>soubor</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>column</comment>
        <extracomment>Column title of the images that tell folders from files (narrow: keep it short).</extracomment>
        <translation>Druh</translation>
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
        <translation>Kopírovat do &amp;STB</translation>
    </message>
    <message>
        <source>Copy to &amp;PC</source>
        <extracomment>Popup entry; the letter after &amp; is underlined and chooses it.</extracomment>
        <translation>Kopírovat do &amp;PC</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>Popup entry: deletes the selected rows; the letter after &amp; chooses it.</extracomment>
        <translation>S&amp;mazat</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <extracomment>Popup entry: renames the selected row; the letter after &amp; chooses it.</extracomment>
        <translation>Pře&amp;jmenovat</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <extracomment>Popup entry: plays the selected recording with the player; the letter after &amp; chooses it.</extracomment>
        <translation>Př&amp;ehrát</translation>
    </message>
    <message>
        <source>&amp;New folder</source>
        <comment>popup entry</comment>
        <extracomment>Popup entry: makes a folder; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Nová složka</translation>
    </message>
    <message>
        <source>PC files, %1</source>
        <extracomment>A screen reader&apos;s name of the left pane: %1 is the PC folder it shows.</extracomment>
        <translation>Soubory v PC, %1</translation>
    </message>
    <message>
        <source>STB files, %1</source>
        <extracomment>A screen reader&apos;s name of the right pane: %1 is the STB folder it shows (&quot;/Movies&quot;).</extracomment>
        <translation>Soubory v STB, %1</translation>
    </message>
    <message>
        <source>Copying to PC</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>Kopírování do PC</translation>
    </message>
    <message>
        <source>Copying to STB</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>Kopírování do STB</translation>
    </message>
    <message>
        <source>Deleting</source>
        <extracomment>The busy window&apos;s name while rows are deleted on the STB, for a screen reader.</extracomment>
        <translation>Mazání</translation>
    </message>
    <message>
        <source>Delete file %1?</source>
        <extracomment>The delete question for one file; %1 is its name in quotes.</extracomment>
        <translation>Smazat soubor %1?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many files (&quot;3 files&quot;).</extracomment>
        <translation>
            <numerusform>%n soubor</numerusform>
            <numerusform>%n soubory</numerusform>
            <numerusform>%n souborů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many folders (&quot;1 folder&quot;).</extracomment>
        <translation>
            <numerusform>%n složku</numerusform>
            <numerusform>%n složky</numerusform>
            <numerusform>%n složek</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>The delete question for files only; %1 is how many (&quot;3 files&quot;).</extracomment>
        <translation>Smazat %1?</translation>
    </message>
    <message>
        <source>Delete %1 and %2?</source>
        <extracomment>The delete question for files and folders: %1 how many files, %2 how many folders.</extracomment>
        <translation>Smazat %1 a %2?</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a row&apos;s new name.</extracomment>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a new folder&apos;s name.</extracomment>
        <translation>Nová složka</translation>
    </message>
</context>
<context>
    <name>tt::HistoryDialog</name>
    <message>
        <source>States of the receivers, newest first:</source>
        <translation>Stavy přijímačů, od nejnovějšího:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Přijímač</translation>
    </message>
    <message>
        <source>What</source>
        <extracomment>What a saved state is: downloaded, sent or unsent changes.</extracomment>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanály</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondéry</translation>
    </message>
    <message>
        <source>Changes from the entry before</source>
        <translation>Změny oproti předchozímu záznamu</translation>
    </message>
    <message>
        <source>Compare with current</source>
        <translation>Porovnat s aktuálním</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportovat…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Add channels from this entry…</source>
        <translation>Přidat kanály z této položky…</translation>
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
            <numerusform>%1 (%n bajt)</numerusform>
            <numerusform>%1 (%n bajty)</numerusform>
            <numerusform>%1 (%n bajtů)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::Ipv4Edit</name>
    <message>
        <source>Address part %1 of 4</source>
        <extracomment>%1 is the part&apos;s place in the address (1 to 4).</extracomment>
        <translation>Část adresy %1 ze 4</translation>
    </message>
</context>
<context>
    <name>tt::MainWindow</name>
    <message>
        <source>TV Channels</source>
        <translation>TV kanály</translation>
    </message>
    <message>
        <source>Radio Channels</source>
        <translation>Rozhlasové kanály</translation>
    </message>
    <message>
        <source>&amp;connect to STB</source>
        <translation>&amp;Připojit k STB</translation>
    </message>
    <message>
        <source>&amp;update STB</source>
        <translation>&amp;Aktualizovat STB</translation>
    </message>
    <message>
        <source>&amp;export data</source>
        <translation>&amp;Exportovat data</translation>
    </message>
    <message>
        <source>&amp;import data</source>
        <translation>&amp;Importovat data</translation>
    </message>
    <message>
        <source>&amp;apply order from backup…</source>
        <translation>Použít p&amp;ořadí ze zálohy…</translation>
    </message>
    <message>
        <source>c&amp;ompare with backup…</source>
        <translation>Po&amp;rovnat se zálohou…</translation>
    </message>
    <message>
        <source>Histor&amp;y…</source>
        <translation>&amp;Historie…</translation>
    </message>
    <message>
        <source>update &amp;transponders from satellites.xml…</source>
        <translation>Aktualizovat &amp;transpondéry ze satellites.xml…</translation>
    </message>
    <message>
        <source>export &amp;satellites.xml…</source>
        <translation>Exportovat &amp;satellites.xml…</translation>
    </message>
    <message>
        <source>&amp;print channel list…</source>
        <translation>Tis&amp;k seznamu kanálů…</translation>
    </message>
    <message>
        <source>export c&amp;hannel list…</source>
        <translation>Exportovat se&amp;znam kanálů…</translation>
    </message>
    <message>
        <source>e&amp;xit</source>
        <translation>Kone&amp;c</translation>
    </message>
    <message>
        <source>edit user &amp;lists</source>
        <translation>Upravit seznamy &amp;oblíbených</translation>
    </message>
    <message>
        <source>edit &amp;sat lists</source>
        <translation>Upravit seznamy &amp;satelitů</translation>
    </message>
    <message>
        <source>&amp;Find duplicates…</source>
        <translation>Najít &amp;duplicity…</translation>
    </message>
    <message>
        <source>file &amp;browser</source>
        <translation>Prohlížeč so&amp;uborů</translation>
    </message>
    <message>
        <source>channel &amp;number display</source>
        <translation>Zobrazení čísel &amp;kanálů</translation>
    </message>
    <message>
        <source>&amp;Character set…</source>
        <translation>Znaková s&amp;ada…</translation>
    </message>
    <message>
        <source>Lan&amp;guage…</source>
        <translation>&amp;Jazyk…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>&amp;Zpět: přesun</translation>
    </message>
    <message>
        <source>&amp;Undo delete</source>
        <translation>&amp;Zpět: smazání</translation>
    </message>
    <message>
        <source>&amp;Undo edit</source>
        <translation>&amp;Zpět: úprava</translation>
    </message>
    <message>
        <source>&amp;Undo import</source>
        <translation>&amp;Zpět: import</translation>
    </message>
    <message>
        <source>&amp;Undo download</source>
        <translation>&amp;Zpět: stažení</translation>
    </message>
    <message>
        <source>&amp;Undo apply order</source>
        <translation>&amp;Zpět: použití pořadí</translation>
    </message>
    <message>
        <source>&amp;Undo update transponders</source>
        <translation>&amp;Zpět: aktualizace transpondérů</translation>
    </message>
    <message>
        <source>&amp;Undo delete duplicates</source>
        <translation>&amp;Zpět: smazání duplicit</translation>
    </message>
    <message>
        <source>&amp;Undo restore</source>
        <translation>&amp;Zpět: obnovení</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Z&amp;novu</translation>
    </message>
    <message>
        <source>&amp;Redo move</source>
        <translation>Z&amp;novu: přesun</translation>
    </message>
    <message>
        <source>&amp;Redo delete</source>
        <translation>Z&amp;novu: smazání</translation>
    </message>
    <message>
        <source>&amp;Redo edit</source>
        <translation>Z&amp;novu: úprava</translation>
    </message>
    <message>
        <source>&amp;Redo import</source>
        <translation>Z&amp;novu: import</translation>
    </message>
    <message>
        <source>&amp;Redo download</source>
        <translation>Z&amp;novu: stažení</translation>
    </message>
    <message>
        <source>&amp;Redo apply order</source>
        <translation>Z&amp;novu: použití pořadí</translation>
    </message>
    <message>
        <source>&amp;Redo update transponders</source>
        <translation>Z&amp;novu: aktualizace transpondérů</translation>
    </message>
    <message>
        <source>&amp;Redo delete duplicates</source>
        <translation>Z&amp;novu: smazání duplicit</translation>
    </message>
    <message>
        <source>&amp;Redo restore</source>
        <translation>Z&amp;novu: obnovení</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Seznamy</translation>
    </message>
    <message>
        <source>How the channels are grouped: SAT, User, A-Z, FTA/CAS and, for TV, SD/HD. The chosen group fills Lists.</source>
        <translation>Jak jsou kanály seskupeny: SAT, Oblíbené, A-Z, FTA/CAS a u TV i SD/HD. Vybraná skupina naplní Seznamy.</translation>
    </message>
    <message>
        <source>The entries of the chosen group, such as its satellites or user lists. The chosen entry fills Channels.</source>
        <translation>Položky vybrané skupiny, např. její satelity nebo seznamy oblíbených. Vybraná položka naplní Kanály.</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanály</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Ú&amp;pravy</translation>
    </message>
    <message>
        <source>Character set of names without a selector:</source>
        <translation>Znaková sada názvů bez selektoru:</translation>
    </message>
    <message>
        <source>User %1</source>
        <extracomment>An unnamed user list; %1 is its number (1 to 10).</extracomment>
        <translation>Oblíbené %1</translation>
    </message>
    <message>
        <source>print channel list</source>
        <translation>Tisk seznamu kanálů</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The printed channel list&apos;s title: %1 is the category (SAT, User, ...), %2 the entry.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Changes from %1 to the list shown:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Změny od %1 po zobrazený seznam:</translation>
    </message>
    <message>
        <source>Changes from %1 %2 (%3) to the list shown:</source>
        <extracomment>%1 is the receiver&apos;s address, %2 the date and time of the saved state, %3 what it was (downloaded, sent, unsent changes).</extracomment>
        <translation>Změny od %1 %2 (%3) po zobrazený seznam:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>A&amp;dd channels from backup…</source>
        <translation>Při&amp;dat kanály ze zálohy…</translation>
    </message>
    <message>
        <source>&amp;Undo add channels</source>
        <translation>&amp;Zpět: přidání kanálů</translation>
    </message>
    <message>
        <source>&amp;Redo add channels</source>
        <translation>Z&amp;novu: přidání kanálů</translation>
    </message>
</context>
<context>
    <name>tt::OverwriteDialog</name>
    <message>
        <source>Overwrite</source>
        <extracomment>Window title of the question whether an existing file is replaced by the copy.</extracomment>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Přepsat?</translation>
    </message>
    <message>
        <source>All overwrite</source>
        <extracomment>Choice: every further existing file is overwritten without asking.</extracomment>
        <translation>Přepsat vše</translation>
    </message>
    <message>
        <source>All skip</source>
        <extracomment>Choice: every further existing file is skipped without asking.</extracomment>
        <translation>Přeskočit vše</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>tt::PinDialog</name>
    <message>
        <source>Enter PIN</source>
        <translation>Zadejte PIN</translation>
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
        <translation>Soubor:</translation>
    </message>
    <message>
        <source>Total :</source>
        <extracomment>The bar of the whole copy run.</extracomment>
        <translation>Celkem:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>tt::RenameDialog</name>
    <message>
        <source>Rename</source>
        <extracomment>The title of the dialog that renames a user list.</extracomment>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Název seznamu</translation>
    </message>
</context>
<context>
    <name>tt::SatListEditor</name>
    <message>
        <source>edit sat lists</source>
        <translation>Úprava seznamů satelitů</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Upravit transpondér</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Přidat transpondér</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Smazat transpondér</translation>
    </message>
    <message>
        <source>Update transponders…</source>
        <extracomment>Merges a satellites.xml file into the satellite&apos;s transponders.</extracomment>
        <translation>Aktualizovat transpondéry…</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Upravit kanál</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Přidat kanál</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Smazat kanál</translation>
    </message>
    <message>
        <source>Satellite :</source>
        <extracomment>Above the list of satellites; the count follows.</extracomment>
        <translation>Satelit:</translation>
    </message>
    <message>
        <source>Transponder :</source>
        <extracomment>Above the list of transponders; the count follows.</extracomment>
        <translation>Transpondér:</translation>
    </message>
    <message>
        <source>Channel :</source>
        <extracomment>Above the list of channels; the count follows.</extracomment>
        <translation>Kanál:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanál</translation>
    </message>
    <message>
        <source>TV or radio</source>
        <translation>TV nebo rádio</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Kódovaný</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zamčeno</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <extracomment>The title of the dialog that chooses a satellites.xml file.</extracomment>
        <translation>Seznam transpondérů</translation>
    </message>
</context>
<context>
    <name>tt::SatelliteDialog</name>
    <message>
        <source>Edit Satellite Info</source>
        <translation>Upravit údaje satelitu</translation>
    </message>
    <message>
        <source>Satellite Name :</source>
        <translation>Název satelitu:</translation>
    </message>
    <message>
        <source>Position :</source>
        <extracomment>The satellite&apos;s orbital position, in degrees East or West.</extracomment>
        <translation>Pozice:</translation>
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
        <translation>Napájení LNB:</translation>
    </message>
    <message>
        <source>Satelite position :</source>
        <extracomment>The position number stored in a DiSEqC motor (1 to 47).</extracomment>
        <translation>Pozice motoru:</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>Short for East, after the orbital position.</extracomment>
        <translation>E</translation>
    </message>
    <message>
        <source>W</source>
        <extracomment>Short for West, after the orbital position.</extracomment>
        <translation>W</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Polokoule</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>tt::TransponderDialog</name>
    <message>
        <source>Add Transponder</source>
        <translation>Přidat transpondér</translation>
    </message>
    <message>
        <source>Edit Transponder Info</source>
        <translation>Upravit údaje transpondéru</translation>
    </message>
    <message>
        <source>Frequency :</source>
        <extracomment>In MHz.</extracomment>
        <translation>Frekvence:</translation>
    </message>
    <message>
        <source>Symbol Rate :</source>
        <extracomment>In kS/s.</extracomment>
        <translation>Symbolová rychlost:</translation>
    </message>
    <message>
        <source>FEC :</source>
        <extracomment>Forward error correction: the delivery system and the code rate.</extracomment>
        <translation>FEC:</translation>
    </message>
    <message>
        <source>Polar :</source>
        <extracomment>Short for polarisation.</extracomment>
        <translation>Polarizace:</translation>
    </message>
    <message>
        <source>Pilot :</source>
        <extracomment>The DVB-S2 pilot symbols.</extracomment>
        <translation>Pilot:</translation>
    </message>
    <message>
        <source>Delivery system</source>
        <translation>Systém přenosu</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>tt::TransponderImportDialog</name>
    <message>
        <source>satellites matched:</source>
        <translation>nalezené satelity:</translation>
    </message>
    <message>
        <source>satellites not in the database:</source>
        <translation>satelity mimo databázi:</translation>
    </message>
    <message>
        <source>transponders added:</source>
        <translation>přidané transpondéry:</translation>
    </message>
    <message>
        <source>transponders changed:</source>
        <translation>změněné transpondéry:</translation>
    </message>
    <message>
        <source>transponders unchanged:</source>
        <translation>nezměněné transpondéry:</translation>
    </message>
    <message>
        <source>transponders not in the file:</source>
        <translation>transpondéry mimo soubor:</translation>
    </message>
    <message>
        <source>transponders skipped:</source>
        <translation>přeskočené transpondéry:</translation>
    </message>
    <message>
        <source>(no satellite)</source>
        <translation>(bez satelitu)</translation>
    </message>
    <message>
        <source>Transponders of %1 from %2:</source>
        <extracomment>%1 is the satellite with its position, %2 the file&apos;s name.</extracomment>
        <translation>Transpondéry %1 z %2:</translation>
    </message>
    <message>
        <source>Transponders from %1:</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Transpondéry z %1:</translation>
    </message>
    <message>
        <source>The new transponders do not fit. &quot;Apply changes only&quot; takes the changed ones; the new ones count as skipped (no room).</source>
        <translation>Nové transpondéry se nevejdou. „Použít jen změny“ převezme změněné; nové se počítají jako přeskočené (není místo).</translation>
    </message>
    <message>
        <source>The file has no satellite at %1.</source>
        <extracomment>%1 is an orbital position such as 19.2E.</extracomment>
        <translation>Soubor nemá satelit na pozici %1.</translation>
    </message>
    <message>
        <source>Transponder changes</source>
        <translation>Změny transpondérů</translation>
    </message>
    <message>
        <source>Satellite / change</source>
        <translation>Satelit / změna</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondér</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>%n přidán</numerusform>
            <numerusform>%n přidány</numerusform>
            <numerusform>%n přidáno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n změněn</numerusform>
            <numerusform>%n změněny</numerusform>
            <numerusform>%n změněno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not in the file</source>
        <translation>
            <numerusform>%n chybí v souboru</numerusform>
            <numerusform>%n chybí v souboru</numerusform>
            <numerusform>%n chybí v souboru</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n přeskočen</numerusform>
            <numerusform>%n přeskočeny</numerusform>
            <numerusform>%n přeskočeno</numerusform>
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
        <translation>přidán</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>a transponder</comment>
        <translation>změněn</translation>
    </message>
    <message>
        <source>skipped</source>
        <comment>a transponder</comment>
        <translation>přeskočen</translation>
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
        <translation>chybí v souboru</translation>
    </message>
    <message>
        <source>Apply changes only</source>
        <extracomment>A button: changes the transponders as the review shows.</extracomment>
        <translation>Použít jen změny</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
</context>
<context>
    <name>tt::UserListsEditorWindow</name>
    <message>
        <source>edit user lists</source>
        <translation>Úprava seznamů oblíbených</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>A button: renames the user list shown.</extracomment>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: saves the user lists and closes the window.</extracomment>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>Seznam oblíbených</translation>
    </message>
    <message>
        <source>Channels from</source>
        <translation>Kanály z</translation>
    </message>
    <message>
        <source>User list channels</source>
        <translation>Kanály seznamu oblíbených</translation>
    </message>
    <message>
        <source>Channels to add</source>
        <translation>Kanály k přidání</translation>
    </message>
    <message>
        <source>Add to list</source>
        <translation>Přidat do seznamu</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Odebrat ze seznamu</translation>
    </message>
    <message>
        <source>Add the selected channels to the list (or drag them onto it)</source>
        <translation>Přidat vybrané kanály do seznamu (nebo je na něj přetáhněte)</translation>
    </message>
    <message>
        <source>Remove the selected entries from the list</source>
        <translation>Odebrat vybrané položky ze seznamu</translation>
    </message>
</context>
</TS>
