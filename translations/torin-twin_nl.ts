<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>BackupFileChooser</name>
    <message>
        <source>Channel Backup File</source>
        <translation>Back-upbestand zenders</translation>
    </message>
    <message>
        <source>Channel Backup File(*.ech)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.ech)&quot; as it is.</extracomment>
        <translation>Back-upbestand zenders (*.ech)</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <translation>Transponderlijst</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Zenderlijst</translation>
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
        <translation>geen transponder in die lijst</translation>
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
        <translation>gecodeerd</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>vergrendeld</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nieuw</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Zender</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Gecodeerd</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Vergrendeld</translation>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Column heading: TV or radio, SD or HD.</extracomment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelliet</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Lock</source>
        <extracomment>Column heading (noun): the channel&apos;s parental lock.</extracomment>
        <translation>Slot</translation>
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
        <translation>Ontgrendeld</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendeld</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universeel</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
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
        <translation>Verticaal (14V)</translation>
    </message>
    <message>
        <source>Horizontal(18V)</source>
        <translation>Horizontaal (18V)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticaal</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
</context>
<context>
    <name>DiffReport</name>
    <message numerus="yes">
        <source>channels added: %n</source>
        <extracomment>A count of the compare of two databases; the same plural rules for all ten.</extracomment>
        <translation>
            <numerusform>Zenders toegevoegd: %n</numerusform>
            <numerusform>Zenders toegevoegd: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels removed: %n</source>
        <translation>
            <numerusform>Zenders verwijderd: %n</numerusform>
            <numerusform>Zenders verwijderd: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels moved: %n</source>
        <translation>
            <numerusform>Zenders verplaatst: %n</numerusform>
            <numerusform>Zenders verplaatst: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels renamed: %n</source>
        <translation>
            <numerusform>Zenders hernoemd: %n</numerusform>
            <numerusform>Zenders hernoemd: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels changed: %n</source>
        <extracomment>Channels with another PID, service id, CA mask, type, lock or transponder.</extracomment>
        <translation>
            <numerusform>Zenders gewijzigd: %n</numerusform>
            <numerusform>Zenders gewijzigd: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders added: %n</source>
        <translation>
            <numerusform>Transponders toegevoegd: %n</numerusform>
            <numerusform>Transponders toegevoegd: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders removed: %n</source>
        <translation>
            <numerusform>Transponders verwijderd: %n</numerusform>
            <numerusform>Transponders verwijderd: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders changed: %n</source>
        <translation>
            <numerusform>Transponders gewijzigd: %n</numerusform>
            <numerusform>Transponders gewijzigd: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>satellites changed: %n</source>
        <translation>
            <numerusform>Satellieten gewijzigd: %n</numerusform>
            <numerusform>Satellieten gewijzigd: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>user lists changed: %n</source>
        <extracomment>User lists are the favourites lists 1 to 10.</extracomment>
        <translation>
            <numerusform>Favorietenlijsten gewijzigd: %n</numerusform>
            <numerusform>Favorietenlijsten gewijzigd: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 (%2 %3 sid %4)</source>
        <extracomment>A change line of the compare: + added, - removed, &gt; moved, ~ changed, = user list. Keep the sign first. %1 channel name, %2 orbital position (&quot;19.2E&quot;), %3 frequency/polarisation (&quot;10729/V&quot;), %4 service id.</extracomment>
        <translation>+ %1 (%2 %3, service-ID %4)</translation>
    </message>
    <message>
        <source>- %1 (%2 %3 sid %4)</source>
        <extracomment>%1 channel name, %2 orbital position, %3 frequency/polarisation, %4 service id.</extracomment>
        <translation>- %1 (%2 %3, service-ID %4)</translation>
    </message>
    <message>
        <source>&gt; %1: TV %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 its TV channel number before, %3 after.</extracomment>
        <translation>&gt; %1: tv-nummer %2 -&gt; %3</translation>
    </message>
    <message>
        <source>&gt; %1: radio %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 its radio channel number before, %3 after.</extracomment>
        <translation>&gt; %1: radionummer %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %2: name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>%1 the channel&apos;s name before, %2 its name now (which also leads the line).</extracomment>
        <translation>~ %2: naam ‘%1’ -&gt; ‘%2’</translation>
    </message>
    <message>
        <source>~ %1: service_id %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 the value before, %3 after (the same for the PIDs below).</extracomment>
        <translation>~ %1: service-ID %2 -&gt; %3</translation>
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
        <translation>~ %1: CA-masker %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: service_type %2 -&gt; %3</source>
        <extracomment>The service type as its number: 0 SDTV, 1 radio, 2 HDTV.</extracomment>
        <translation>~ %1: servicetype %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: lock %2 -&gt; %3</source>
        <extracomment>The parental lock as its number: 0 unlocked, 1 locked.</extracomment>
        <translation>~ %1: vergrendeling %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: transponder %2 %3 -&gt; %4 %5</source>
        <extracomment>%1 channel name; %2 %3 the orbital position and frequency/polarisation of its transponder before, %4 %5 after (&quot;19.2E 10729/V -&gt; 13.0E 11034/V&quot;).</extracomment>
        <translation>~ %1: transponder %2 %3 -&gt; %4 %5</translation>
    </message>
    <message>
        <source>= list %1: %2</source>
        <extracomment>%1 the user (favourites) list&apos;s number, %2 what changed in it.</extracomment>
        <translation>= favorietenlijst %1: %2</translation>
    </message>
    <message>
        <source>+ transponder %1 %2</source>
        <extracomment>%1 orbital position, %2 frequency/symbol rate/polarisation (&quot;10729/22000/V&quot;).</extracomment>
        <translation>+ transponder %1 %2</translation>
    </message>
    <message>
        <source>- transponder %1 %2</source>
        <extracomment>%1 orbital position, %2 frequency/symbol rate/polarisation.</extracomment>
        <translation>- transponder %1 %2</translation>
    </message>
    <message>
        <source>~ %1 %2: frequency %3 -&gt; %4</source>
        <extracomment>%1 %2 the transponder as orbital position and frequency/polarisation (&quot;19.2E 11051/V&quot;); %3 the value before, %4 after (the same for the three below).</extracomment>
        <translation>~ %1 %2: frequentie %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: symbol_rate %3 -&gt; %4</source>
        <translation>~ %1 %2: symbolrate %3 -&gt; %4</translation>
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
        <translation>+ satelliet %1 (%2)</translation>
    </message>
    <message>
        <source>- satellite %1 (%2)</source>
        <extracomment>%1 satellite name, %2 its orbital position.</extracomment>
        <translation>- satelliet %1 (%2)</translation>
    </message>
    <message>
        <source>~ satellite %1 (%2): %3</source>
        <extracomment>%1 satellite name, %2 its orbital position, %3 what changed in it.</extracomment>
        <translation>~ satelliet %1 (%2): %3</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>What changed in a user list or satellite: its name, %1 before, %2 after.</extracomment>
        <translation>naam ‘%1’ -&gt; ‘%2’</translation>
    </message>
    <message>
        <source>TV part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s TV channels: %1 entries before, %2 after.</extracomment>
        <translation>items in tv-deel: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>radio part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s radio channels: %1 entries before, %2 after.</extracomment>
        <translation>items in radiodeel: %1 -&gt; %2</translation>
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
        <translation>motorpositie %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list: &quot;channels added: 3, channels moved: 5&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No changes.</source>
        <translation>Geen wijzigingen.</translation>
    </message>
</context>
<context>
    <name>DuplicatesDialog</name>
    <message>
        <source>none</source>
        <extracomment>In the User lists column: the copy is in no user list.</extracomment>
        <translation>geen</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>FileBrowser</name>
    <message>
        <source>Disk %1</source>
        <extracomment>%1 is the disk&apos;s number, for a partition with &quot;-&quot; and the partition&apos;s number (&quot;1-2&quot;).</extracomment>
        <translation>Schijf %1</translation>
    </message>
    <message>
        <source>%1 Folder, %2 Files, %3</source>
        <extracomment>The line under a pane: %1 folders, %2 files, %3 the files&apos; total size.</extracomment>
        <translation>Mappen: %1, bestanden: %2, %3</translation>
    </message>
    <message>
        <source>Free Space : %1</source>
        <extracomment>%1 is the free space of the pane&apos;s disk (&quot;1.5 GB&quot;).</extracomment>
        <translation>Vrije ruimte: %1</translation>
    </message>
    <message>
        <source>Free Space : unknown</source>
        <translation>Vrije ruimte: onbekend</translation>
    </message>
</context>
<context>
    <name>FindField</name>
    <message>
        <source>Find channel</source>
        <translation>Zender zoeken</translation>
    </message>
    <message>
        <source>Clear find field</source>
        <translation>Zoekveld wissen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Find as you type: %1 channels shown of %2 in the list.</extracomment>
        <translation>%1 van %2</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>Language of the windows:</source>
        <translation>Taal van de vensters:</translation>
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
        <translation>Favorieten</translation>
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
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>others</source>
        <extracomment>A-Z entry: names that start with no letter.</extracomment>
        <translation>overige</translation>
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
        <translation>Geen zendernaam!</translation>
    </message>
    <message>
        <source>Max. no. of characters</source>
        <translation>Max. aantal tekens</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Naam bestaat al!</translation>
    </message>
    <message>
        <source>Service ID range</source>
        <translation>Service-ID-bereik</translation>
    </message>
    <message>
        <source>PMT PID range</source>
        <translation>PMT-PID-bereik</translation>
    </message>
    <message>
        <source>Video PID range</source>
        <translation>Video-PID-bereik</translation>
    </message>
    <message>
        <source>Audio PID range</source>
        <translation>Audio-PID-bereik</translation>
    </message>
    <message>
        <source>PCR PID range</source>
        <translation>PCR-PID-bereik</translation>
    </message>
    <message>
        <source>Max. no. of transponders reached!</source>
        <translation>Max. aantal transponders bereikt!</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limiet</translation>
    </message>
    <message>
        <source>Add transponder.</source>
        <extracomment>Shown after a transponder was added: a result (&quot;Transponder added.&quot;), not an instruction.</extracomment>
        <translation>Transponder toegevoegd.</translation>
    </message>
    <message>
        <source>Delete transponder and channels?</source>
        <translation>Transponder en zenders verwijderen?</translation>
    </message>
    <message>
        <source>Max. no. of channels in a list reached!</source>
        <translation>Max. aantal zenders in een lijst bereikt!</translation>
    </message>
    <message>
        <source>Add channel.</source>
        <extracomment>Shown after a channel was added: a result (&quot;Channel added.&quot;), not an instruction.</extracomment>
        <translation>Zender toegevoegd.</translation>
    </message>
    <message>
        <source>Delete channel?</source>
        <translation>Zender verwijderen?</translation>
    </message>
    <message>
        <source>No satellite name!</source>
        <translation>Geen satellietnaam!</translation>
    </message>
    <message>
        <source>Position range</source>
        <translation>Positiebereik</translation>
    </message>
    <message>
        <source>No LNB frequency!</source>
        <translation>Geen LNB-frequentie!</translation>
    </message>
    <message>
        <source>LNB range</source>
        <translation>LNB-bereik</translation>
    </message>
    <message>
        <source>Invalid position no.</source>
        <translation>Ongeldig positienummer</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereik</translation>
    </message>
    <message>
        <source>Position already exists!</source>
        <translation>Positie bestaat al!</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>Frequentiebereik</translation>
    </message>
    <message>
        <source>Symbol rate range</source>
        <translation>Symbolrate-bereik</translation>
    </message>
    <message>
        <source>Select FEC!</source>
        <translation>Kies FEC!</translation>
    </message>
    <message>
        <source>Select Polarization!</source>
        <translation>Kies polarisatie!</translation>
    </message>
    <message>
        <source>Select Pilot!</source>
        <translation>Kies pilot!</translation>
    </message>
    <message>
        <source>Transponder already exists!</source>
        <translation>Transponder bestaat al!</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>TV-zenders</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>Radiozenders</translation>
    </message>
    <message>
        <source>Delete channels?</source>
        <translation>Zenders verwijderen?</translation>
    </message>
    <message>
        <source>Wrong PIN!</source>
        <translation>Verkeerde PIN!</translation>
    </message>
    <message>
        <source>Connection failed!</source>
        <translation>Verbinding mislukt!</translation>
    </message>
    <message>
        <source>Server disconnected!</source>
        <translation>Verbinding met server verbroken!</translation>
    </message>
    <message>
        <source>USB memory connect error!</source>
        <translation>Fout bij verbinden met USB-geheugen!</translation>
    </message>
    <message>
        <source>File write error!</source>
        <translation>Fout bij schrijven bestand!</translation>
    </message>
    <message>
        <source>USB memory info error!</source>
        <translation>Fout bij gegevens USB-geheugen!</translation>
    </message>
    <message>
        <source>Data error!</source>
        <translation>Gegevensfout!</translation>
    </message>
    <message>
        <source>USB memory free space error!</source>
        <translation>Fout bij vrije ruimte USB-geheugen!</translation>
    </message>
    <message>
        <source>Version not matching!</source>
        <translation>Versie komt niet overeen!</translation>
    </message>
    <message>
        <source>Channel data do not exist!</source>
        <translation>Geen zendergegevens!</translation>
    </message>
    <message>
        <source>File read error!</source>
        <translation>Fout bij lezen bestand!</translation>
    </message>
    <message>
        <source>Update STB first!</source>
        <translation>Werk eerst de STB bij!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fout!</translation>
    </message>
    <message>
        <source>Install VLC!</source>
        <translation>Installeer VLC!</translation>
    </message>
    <message>
        <source>Exit program?</source>
        <translation>Programma afsluiten?</translation>
    </message>
    <message>
        <source>Update STB?</source>
        <translation>STB bijwerken?</translation>
    </message>
    <message>
        <source>Update error!</source>
        <translation>Fout bij bijwerken!</translation>
    </message>
    <message>
        <source>Update STB</source>
        <extracomment>Shown after a successful update: a result (&quot;STB updated&quot;), not the menu command.</extracomment>
        <translation>STB bijgewerkt</translation>
    </message>
    <message>
        <source>File open error!</source>
        <translation>Fout bij openen bestand!</translation>
    </message>
    <message>
        <source>Data exported!</source>
        <translation>Gegevens geëxporteerd!</translation>
    </message>
    <message>
        <source>Channel number range</source>
        <translation>Zendernummerbereik</translation>
    </message>
    <message>
        <source>Insert new name.</source>
        <translation>Voer een nieuwe naam in.</translation>
    </message>
    <message>
        <source>No usb memory connected!</source>
        <translation>Geen USB-geheugen aangesloten!</translation>
    </message>
    <message>
        <source>Select file!</source>
        <translation>Kies een bestand!</translation>
    </message>
    <message>
        <source>Disk full!</source>
        <translation>Schijf vol!</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>Annuleren?</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Bestand overschrijven?</translation>
    </message>
    <message>
        <source>File not exist!</source>
        <translation>Bestand bestaat niet!</translation>
    </message>
    <message>
        <source>File overwrite error!</source>
        <translation>Fout bij overschrijven bestand!</translation>
    </message>
    <message>
        <source>Send error!</source>
        <translation>Verzendfout!</translation>
    </message>
    <message>
        <source>Recv error!</source>
        <translation>Ontvangstfout!</translation>
    </message>
    <message>
        <source>Delete directory and files?</source>
        <translation>Map en bestanden verwijderen?</translation>
    </message>
    <message>
        <source>Directory delete failed!</source>
        <translation>Map verwijderen mislukt!</translation>
    </message>
    <message>
        <source>File delete failed!</source>
        <translation>Bestand verwijderen mislukt!</translation>
    </message>
    <message>
        <source>Character not supported!</source>
        <translation>Teken niet ondersteund!</translation>
    </message>
    <message>
        <source>XML error!</source>
        <translation>XML-fout!</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>Geen dubbele zenders gevonden.</translation>
    </message>
    <message>
        <source>Name not supported!</source>
        <translation>Naam niet ondersteund!</translation>
    </message>
    <message>
        <source>Names left out!</source>
        <translation>Namen weggelaten!</translation>
    </message>
    <message>
        <source>Free space unknown!</source>
        <translation>Vrije ruimte onbekend!</translation>
    </message>
    <message>
        <source>Files not copied!</source>
        <translation>Bestanden niet gekopieerd!</translation>
    </message>
    <message>
        <source>Player not started!</source>
        <translation>Speler niet gestart!</translation>
    </message>
    <message>
        <source>History not saved!</source>
        <translation>Geschiedenis niet opgeslagen!</translation>
    </message>
    <message>
        <source>Receiver differs!</source>
        <extracomment>After an update the receiver was read back: the data it holds differ from what was sent.</extracomment>
        <translation>Gegevens in de ontvanger wijken af!</translation>
    </message>
    <message>
        <source>%1 needed, %2 free</source>
        <extracomment>%1 is the size of the files to copy, %2 the free space on the other side (&quot;1.5 GB&quot;).</extracomment>
        <translation>%1 nodig, %2 vrij</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>After a list of files: %1 more were not listed.</extracomment>
        <translation>en nog %1</translation>
    </message>
    <message>
        <source>Characters that cannot be sent: %1</source>
        <extracomment>%1 lists the characters of a file name, control characters as &quot;0x0A&quot;.</extracomment>
        <translation>Tekens die niet verzonden kunnen worden: %1</translation>
    </message>
    <message>
        <source>%1 MB/s · %2 left</source>
        <extracomment>A copy&apos;s speed: %1 megabytes per second, %2 the time still needed (&quot;3:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 MB/s · nog %2</translation>
    </message>
    <message>
        <source>The receiver shows a line feed, tab or other control character of this name as &quot;?&quot;, so the file cannot be asked for by its name.</source>
        <translation>De ontvanger toont een regeleinde, tab of ander stuurteken in deze naam als &quot;?&quot;, dus het bestand kan niet op naam worden opgevraagd.</translation>
    </message>
    <message>
        <source>Copy anyway?</source>
        <translation>Toch kopiëren?</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A message line &quot;label : value&quot;, with the colon as the language writes it after a label (&quot;%1: %2&quot; where no space goes before a colon).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Max. no. of satellites reached!</source>
        <translation>Max. aantal satellieten bereikt!</translation>
    </message>
    <message>
        <source>Delete this history entry?</source>
        <translation>Dit geschiedenisitem verwijderen?</translation>
    </message>
    <message>
        <source>%1, downloaded from %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1, gedownload van %2</translation>
    </message>
    <message>
        <source>%1, sent to %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1, verzonden naar %2</translation>
    </message>
    <message>
        <source>%1, unsent changes of %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address or &quot;imported&quot;.</extracomment>
        <translation>%1, niet-verzonden wijzigingen van %2</translation>
    </message>
    <message>
        <source>It is the newest state downloaded from this receiver.</source>
        <translation>Het is de nieuwste stand die van deze ontvanger is gedownload.</translation>
    </message>
    <message>
        <source>It is the newest state sent to this receiver.</source>
        <translation>Het is de nieuwste stand die naar deze ontvanger is verzonden.</translation>
    </message>
    <message>
        <source>Among them is the newest state downloaded from or sent to a receiver.</source>
        <translation>Daaronder is de nieuwste stand die van een ontvanger is gedownload of ernaar is verzonden.</translation>
    </message>
    <message>
        <source>History entry changed!</source>
        <translation>Geschiedenisitem gewijzigd!</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied:</source>
        <translation>
            <numerusform>%n bestand is niet gekopieerd:</numerusform>
            <numerusform>%n bestanden zijn niet gekopieerd:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) of the listing cannot be files and were left out:</source>
        <translation>
            <numerusform>%n naam uit de lijst kan geen bestand zijn en is weggelaten:</numerusform>
            <numerusform>%n namen uit de lijst kunnen geen bestand zijn en zijn weggelaten:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n byte(s) differ</source>
        <extracomment>After a checked update, per file of the receiver&apos;s database: %1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%1: %n byte verschilt</numerusform>
            <numerusform>%1: %n bytes verschillen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n history entries?</source>
        <extracomment>Asked before deleting several history entries (2 or more).</extracomment>
        <translation>
            <numerusform>%n geschiedenisitem verwijderen?</numerusform>
            <numerusform>%n geschiedenisitems verwijderen?</numerusform>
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
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
</context>
<context>
    <name>ReceiverHistory</name>
    <message>
        <source>downloaded</source>
        <translation>gedownload</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>verzonden</translation>
    </message>
    <message>
        <source>unsent</source>
        <translation>niet verzonden</translation>
    </message>
    <message>
        <source>unsent changes</source>
        <translation>niet-verzonden wijzigingen</translation>
    </message>
    <message>
        <source>satellites added or removed</source>
        <translation>satellieten toegevoegd of verwijderd</translation>
    </message>
    <message>
        <source>no changes</source>
        <translation>geen wijzigingen</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschadigd</translation>
    </message>
    <message>
        <source>not the size of a backup file</source>
        <translation>niet de grootte van een back-upbestand</translation>
    </message>
    <message>
        <source>not a backup file</source>
        <translation>geen back-upbestand</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>onleesbaar</translation>
    </message>
    <message>
        <source>differs in bytes only</source>
        <translation>verschilt alleen in bytes</translation>
    </message>
</context>
<context>
    <name>ReportWidgets</name>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>radio</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>scrambled</source>
        <translation>gecodeerd</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>vergrendeld</translation>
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
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <source>%1: not supported by this receiver</source>
        <extracomment>%1 is a modulation or a delivery system with its code rate, such as &quot;DVB-S2 8PSK 9/10&quot;.</extracomment>
        <translation>%1: niet ondersteund door deze ontvanger</translation>
    </message>
    <message>
        <source>no frequency</source>
        <translation>geen frequentie</translation>
    </message>
    <message>
        <source>no symbol rate</source>
        <translation>geen symbolrate</translation>
    </message>
    <message>
        <source>no polarization</source>
        <translation>geen polarisatie</translation>
    </message>
    <message>
        <source>a value that is not a number</source>
        <translation>een waarde die geen getal is</translation>
    </message>
    <message>
        <source>polarization %1: not a known polarization</source>
        <translation>polarisatie %1: onbekende polarisatie</translation>
    </message>
    <message>
        <source>system %1: not supported by this receiver</source>
        <translation>systeem %1: niet ondersteund door deze ontvanger</translation>
    </message>
    <message>
        <source>modulation %1: not a known modulation</source>
        <translation>modulatie %1: onbekende modulatie</translation>
    </message>
    <message>
        <source>DVB-S2 with FEC auto: not supported by this receiver</source>
        <translation>DVB-S2 met FEC auto: niet ondersteund door deze ontvanger</translation>
    </message>
    <message>
        <source>fec_inner %1: not a known FEC</source>
        <translation>fec_inner %1: onbekende FEC</translation>
    </message>
    <message>
        <source>frequency %1 MHz: below 1000</source>
        <translation>frequentie %1 MHz: onder 1000</translation>
    </message>
    <message>
        <source>frequency %1 MHz: above 65535</source>
        <translation>frequentie %1 MHz: boven 65535</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: below 1000</source>
        <translation>symbolrate %1 kS/s: onder 1000</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: above 65535</source>
        <translation>symbolrate %1 kS/s: boven 65535</translation>
    </message>
    <message>
        <source>not receivable with this LNB</source>
        <translation>niet te ontvangen met deze LNB</translation>
    </message>
    <message>
        <source>repeats an earlier transponder of the file</source>
        <translation>herhaalt een eerdere transponder uit het bestand</translation>
    </message>
    <message>
        <source>no room</source>
        <translation>geen ruimte</translation>
    </message>
    <message>
        <source>left out: changes only</source>
        <translation>weggelaten: alleen wijzigingen</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Receiver verified</source>
        <translation>Ontvanger gecontroleerd</translation>
    </message>
    <message>
        <source>Could not verify</source>
        <translation>Controle niet mogelijk</translation>
    </message>
</context>
<context>
    <name>tt::AddChannelsDialog</name>
    <message>
        <source>Channels of %1 that the list shown lacks:</source>
        <extracomment>%1 names the backup file or the history entry.</extracomment>
        <translation>Zenders uit %1 die in de getoonde lijst ontbreken:</translation>
    </message>
    <message>
        <source>Missing:</source>
        <extracomment>Counts above the list: channels missing, ticked, and how many of the ticked fit.</extracomment>
        <translation>Ontbrekend:</translation>
    </message>
    <message>
        <source>Ticked:</source>
        <translation>Aangevinkt:</translation>
    </message>
    <message>
        <source>Fit:</source>
        <translation>Passen:</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Zoeken:</translation>
    </message>
    <message>
        <source>Name, satellite or transponder</source>
        <translation>Naam, satelliet of transponder</translation>
    </message>
    <message>
        <source>Tick &amp;all</source>
        <translation>&amp;Alles aanvinken</translation>
    </message>
    <message>
        <source>Tick &amp;none</source>
        <translation>&amp;Niets aanvinken</translation>
    </message>
    <message>
        <source>Missing channels</source>
        <translation>Ontbrekende zenders</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Zender</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelliet</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>Favorietenlijsten</translation>
    </message>
    <message>
        <source>Cannot be added</source>
        <translation>Niet toe te voegen</translation>
    </message>
    <message>
        <source>Also put them in their &amp;user lists</source>
        <translation>Ook in hun &amp;favorietenlijsten zetten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>gekoppeld op service-ID:</translation>
    </message>
    <message>
        <source>matched by name:</source>
        <translation>gekoppeld op naam:</translation>
    </message>
    <message>
        <source>not in the reference:</source>
        <translation>niet in de referentie:</translation>
    </message>
    <message>
        <source>reference channels not found:</source>
        <translation>referentiezenders niet gevonden:</translation>
    </message>
    <message>
        <source>The channel list matched against %1:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>De zenderlijst vergeleken met %1:</translation>
    </message>
    <message>
        <source>&amp;Not in the reference (they go to the end):</source>
        <translation>&amp;Niet in de referentie (komen achteraan):</translation>
    </message>
    <message>
        <source>Reference channels not &amp;found:</source>
        <translation>Referentiezenders niet &amp;gevonden:</translation>
    </message>
    <message>
        <source>Also take the user lists and their names</source>
        <translation>Ook de favorietenlijsten en hun namen overnemen</translation>
    </message>
</context>
<context>
    <name>tt::BusyWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>tt::ChangesDialog</name>
    <message>
        <source>Changes</source>
        <translation>Wijzigingen</translation>
    </message>
</context>
<context>
    <name>tt::ChangesQuestion</name>
    <message>
        <source>Changes</source>
        <translation>Wijzigingen</translation>
    </message>
    <message>
        <source>Hide changes</source>
        <translation>Wijzigingen verbergen</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Wijzigingen tonen</translation>
    </message>
</context>
<context>
    <name>tt::ChannelDialog</name>
    <message>
        <source>Add Channel</source>
        <translation>Zender toevoegen</translation>
    </message>
    <message>
        <source>Edit Channel Info</source>
        <translation>Zendergegevens bewerken</translation>
    </message>
    <message>
        <source>Channel name :</source>
        <translation>Zendernaam:</translation>
    </message>
    <message>
        <source>Channel type :</source>
        <translation>Zendertype:</translation>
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
        <translation>Slot:</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>tt::ChannelNumberDialog</name>
    <message>
        <source>channel number display</source>
        <translation>Weergave zendernummers</translation>
    </message>
    <message>
        <source>channel number display : </source>
        <translation>Weergave zendernummers: </translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>Sluiten</translation>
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
        <translation>IP-adres:</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>tt::DeleteDirectoryWindow</name>
    <message>
        <source>Delete directory...</source>
        <translation>Map verwijderen...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Verwijderen...</translation>
    </message>
</context>
<context>
    <name>tt::DiskSelectDialog</name>
    <message>
        <source>Disk</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; names.</extracomment>
        <translation>Schijf</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; sizes.</extracomment>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Select Disk</source>
        <translation>Schijf selecteren</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Schijven</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>Button: mounts the selected disk.</extracomment>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button: closes the window without choosing a disk.</extracomment>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>tt::DuplicatesDialog</name>
    <message>
        <source>Duplicate channels</source>
        <translation>Dubbele zenders</translation>
    </message>
    <message>
        <source>Channel (satellite, transponder, service id)</source>
        <translation>Zender (satelliet, transponder, service-ID)</translation>
    </message>
    <message>
        <source>Number</source>
        <comment>column</comment>
        <extracomment>The channel&apos;s number in the list.</extracomment>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>Favorietenlijsten</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>Dubbele zenders verwijderen</translation>
    </message>
    <message>
        <source>%1; %2, the copy ticked in each group kept:</source>
        <extracomment>The heading of the duplicates: %1 how many channels have copies (&quot;3 channels with duplicates&quot;), %2 how many copies would go (&quot;4 copies would be deleted&quot;).</extracomment>
        <translation>%1; %2, de aangevinkte kopie per groep blijft behouden:</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) with duplicates</source>
        <translation>
            <numerusform>%n zender met duplicaten</numerusform>
            <numerusform>%n zenders met duplicaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copy(ies) would be deleted</source>
        <translation>
            <numerusform>%n kopie zou worden verwijderd</numerusform>
            <numerusform>%n kopieën zouden worden verwijderd</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::FileBrowserWindow</name>
    <message>
        <source>folder</source>
        <extracomment>What a screen reader says of the folder image in a row of the file browser.</extracomment>
        <translation>map</translation>
    </message>
    <message>
        <source>File</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; names.</extracomment>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; sizes.</extracomment>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a disk&apos;s label (&quot;Disk 1-2&quot;), %2 its size (&quot;64 MB&quot;).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Bestandsbeheer</translation>
    </message>
    <message>
        <source>PC</source>
        <extracomment>The button that chooses the folder on the PC shown in the left pane.</extracomment>
        <translation>PC</translation>
    </message>
    <message>
        <source>Choose the PC folder</source>
        <translation>Kies de PC-map</translation>
    </message>
    <message>
        <source>Choose PC folder</source>
        <translation>PC-map kiezen</translation>
    </message>
    <message>
        <source>PC folder</source>
        <translation>PC-map</translation>
    </message>
    <message>
        <source>STB folder</source>
        <extracomment>STB: the satellite receiver.</extracomment>
        <translation>STB-map</translation>
    </message>
    <message>
        <source>Receiver disk</source>
        <translation>Schijf van ontvanger</translation>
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
        <translation>De geselecteerde regels van de STB naar de PC kopiëren</translation>
    </message>
    <message>
        <source>Copy the selected rows from the PC to the STB</source>
        <translation>De geselecteerde regels van de PC naar de STB kopiëren</translation>
    </message>
    <message>
        <source>Copy to PC</source>
        <translation>Naar PC kopiëren</translation>
    </message>
    <message>
        <source>Copy to STB</source>
        <translation>Naar STB kopiëren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>List both folders again (F5)</source>
        <translation>Beide mappen opnieuw inlezen (F5)</translation>
    </message>
    <message>
        <source>Playing %1…</source>
        <extracomment>%1 is the name of the file being played.</extracomment>
        <translation>%1 wordt afgespeeld…</translation>
    </message>
    <message>
        <source>Playing… (the receiver is busy)</source>
        <translation>Afspelen… (de ontvanger is bezet)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Map selecteren</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nieuwe naam:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Mapnaam:</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>name of a new folder</comment>
        <extracomment>The name a new folder is offered with.</extracomment>
        <translation>Nieuwe map</translation>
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
            <numerusform>%n map</numerusform>
            <numerusform>%n mappen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Files</source>
        <comment>pane summary</comment>
        <translation>
            <numerusform>%n bestand</numerusform>
            <numerusform>%n bestanden</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>What a screen reader says of a file&apos;s row in its first column.</extracomment>
        <translation>bestand</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>column</comment>
        <extracomment>Column title of the images that tell folders from files (narrow: keep it short).</extracomment>
        <translation>Soort</translation>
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
        <translation>Naar &amp;STB kopiëren</translation>
    </message>
    <message>
        <source>Copy to &amp;PC</source>
        <extracomment>Popup entry; the letter after &amp; is underlined and chooses it.</extracomment>
        <translation>Naar &amp;PC kopiëren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>Popup entry: deletes the selected rows; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <extracomment>Popup entry: renames the selected row; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Hernoemen</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <extracomment>Popup entry: plays the selected recording with the player; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Afspelen</translation>
    </message>
    <message>
        <source>&amp;New folder</source>
        <comment>popup entry</comment>
        <extracomment>Popup entry: makes a folder; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Nieuwe map</translation>
    </message>
    <message>
        <source>PC files, %1</source>
        <extracomment>A screen reader&apos;s name of the left pane: %1 is the PC folder it shows.</extracomment>
        <translation>PC-bestanden, %1</translation>
    </message>
    <message>
        <source>STB files, %1</source>
        <extracomment>A screen reader&apos;s name of the right pane: %1 is the STB folder it shows (&quot;/Movies&quot;).</extracomment>
        <translation>STB-bestanden, %1</translation>
    </message>
    <message>
        <source>Copying to PC</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>Kopiëren naar PC</translation>
    </message>
    <message>
        <source>Copying to STB</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>Kopiëren naar STB</translation>
    </message>
    <message>
        <source>Deleting</source>
        <extracomment>The busy window&apos;s name while rows are deleted on the STB, for a screen reader.</extracomment>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete file %1?</source>
        <extracomment>The delete question for one file; %1 is its name in quotes.</extracomment>
        <translation>Bestand %1 verwijderen?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many files (&quot;3 files&quot;).</extracomment>
        <translation>
            <numerusform>%n bestand</numerusform>
            <numerusform>%n bestanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many folders (&quot;1 folder&quot;).</extracomment>
        <translation>
            <numerusform>%n map</numerusform>
            <numerusform>%n mappen</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>The delete question for files only; %1 is how many (&quot;3 files&quot;).</extracomment>
        <translation>%1 verwijderen?</translation>
    </message>
    <message>
        <source>Delete %1 and %2?</source>
        <extracomment>The delete question for files and folders: %1 how many files, %2 how many folders.</extracomment>
        <translation>%1 en %2 verwijderen?</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a row&apos;s new name.</extracomment>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a new folder&apos;s name.</extracomment>
        <translation>Nieuwe map</translation>
    </message>
</context>
<context>
    <name>tt::HistoryDialog</name>
    <message>
        <source>States of the receivers, newest first:</source>
        <translation>Toestanden van de ontvangers, nieuwste eerst:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Ontvanger</translation>
    </message>
    <message>
        <source>What</source>
        <extracomment>What a saved state is: downloaded, sent or unsent changes.</extracomment>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Zenders</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponders</translation>
    </message>
    <message>
        <source>Changes from the entry before</source>
        <translation>Wijzigingen t.o.v. de vorige regel</translation>
    </message>
    <message>
        <source>Compare with current</source>
        <translation>Vergelijken met huidige</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporteren…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Add channels from this entry…</source>
        <translation>Zenders toevoegen uit dit item…</translation>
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
            <numerusform>%1 (%n byte)</numerusform>
            <numerusform>%1 (%n bytes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::Ipv4Edit</name>
    <message>
        <source>Address part %1 of 4</source>
        <extracomment>%1 is the part&apos;s place in the address (1 to 4).</extracomment>
        <translation>Adresdeel %1 van 4</translation>
    </message>
</context>
<context>
    <name>tt::MainWindow</name>
    <message>
        <source>TV Channels</source>
        <translation>TV-zenders</translation>
    </message>
    <message>
        <source>Radio Channels</source>
        <translation>Radiozenders</translation>
    </message>
    <message>
        <source>&amp;connect to STB</source>
        <translation>&amp;Verbinden met STB</translation>
    </message>
    <message>
        <source>&amp;update STB</source>
        <translation>STB &amp;bijwerken</translation>
    </message>
    <message>
        <source>&amp;export data</source>
        <translation>Gegevens &amp;exporteren</translation>
    </message>
    <message>
        <source>&amp;import data</source>
        <translation>Gegevens &amp;importeren</translation>
    </message>
    <message>
        <source>&amp;apply order from backup…</source>
        <translation>Volgorde &amp;overnemen uit back-up…</translation>
    </message>
    <message>
        <source>c&amp;ompare with backup…</source>
        <translation>Verge&amp;lijken met back-up…</translation>
    </message>
    <message>
        <source>Histor&amp;y…</source>
        <translation>&amp;Geschiedenis…</translation>
    </message>
    <message>
        <source>update &amp;transponders from satellites.xml…</source>
        <translation>&amp;Transponders bijwerken uit satellites.xml…</translation>
    </message>
    <message>
        <source>export &amp;satellites.xml…</source>
        <translation>&amp;satellites.xml exporteren…</translation>
    </message>
    <message>
        <source>&amp;print channel list…</source>
        <translation>Zenderlijst af&amp;drukken…</translation>
    </message>
    <message>
        <source>export c&amp;hannel list…</source>
        <translation>&amp;Zenderlijst exporteren…</translation>
    </message>
    <message>
        <source>e&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>edit user &amp;lists</source>
        <translation>&amp;Favorietenlijsten bewerken</translation>
    </message>
    <message>
        <source>edit &amp;sat lists</source>
        <translation>&amp;Satellietlijsten bewerken</translation>
    </message>
    <message>
        <source>&amp;Find duplicates…</source>
        <translation>&amp;Dubbele zenders zoeken…</translation>
    </message>
    <message>
        <source>file &amp;browser</source>
        <translation>Bestands&amp;beheer</translation>
    </message>
    <message>
        <source>channel &amp;number display</source>
        <translation>Weergave zender&amp;nummers</translation>
    </message>
    <message>
        <source>&amp;Character set…</source>
        <translation>&amp;Tekenset…</translation>
    </message>
    <message>
        <source>Lan&amp;guage…</source>
        <translation>Taa&amp;l…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>&amp;Ongedaan maken: verplaatsen</translation>
    </message>
    <message>
        <source>&amp;Undo delete</source>
        <translation>&amp;Ongedaan maken: verwijderen</translation>
    </message>
    <message>
        <source>&amp;Undo edit</source>
        <translation>&amp;Ongedaan maken: bewerken</translation>
    </message>
    <message>
        <source>&amp;Undo import</source>
        <translation>&amp;Ongedaan maken: importeren</translation>
    </message>
    <message>
        <source>&amp;Undo download</source>
        <translation>&amp;Ongedaan maken: downloaden</translation>
    </message>
    <message>
        <source>&amp;Undo apply order</source>
        <translation>&amp;Ongedaan maken: volgorde overnemen</translation>
    </message>
    <message>
        <source>&amp;Undo update transponders</source>
        <translation>&amp;Ongedaan maken: transponders bijwerken</translation>
    </message>
    <message>
        <source>&amp;Undo delete duplicates</source>
        <translation>&amp;Ongedaan maken: dubbele zenders verwijderen</translation>
    </message>
    <message>
        <source>&amp;Undo restore</source>
        <translation>&amp;Ongedaan maken: herstellen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;uitvoeren</translation>
    </message>
    <message>
        <source>&amp;Redo move</source>
        <translation>Opnieuw &amp;uitvoeren: verplaatsen</translation>
    </message>
    <message>
        <source>&amp;Redo delete</source>
        <translation>Opnieuw &amp;uitvoeren: verwijderen</translation>
    </message>
    <message>
        <source>&amp;Redo edit</source>
        <translation>Opnieuw &amp;uitvoeren: bewerken</translation>
    </message>
    <message>
        <source>&amp;Redo import</source>
        <translation>Opnieuw &amp;uitvoeren: importeren</translation>
    </message>
    <message>
        <source>&amp;Redo download</source>
        <translation>Opnieuw &amp;uitvoeren: downloaden</translation>
    </message>
    <message>
        <source>&amp;Redo apply order</source>
        <translation>Opnieuw &amp;uitvoeren: volgorde overnemen</translation>
    </message>
    <message>
        <source>&amp;Redo update transponders</source>
        <translation>Opnieuw &amp;uitvoeren: transponders bijwerken</translation>
    </message>
    <message>
        <source>&amp;Redo delete duplicates</source>
        <translation>Opnieuw &amp;uitvoeren: dubbele zenders verwijderen</translation>
    </message>
    <message>
        <source>&amp;Redo restore</source>
        <translation>Opnieuw &amp;uitvoeren: herstellen</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorieën</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Lijsten</translation>
    </message>
    <message>
        <source>How the channels are grouped: SAT, User, A-Z, FTA/CAS and, for TV, SD/HD. The chosen group fills Lists.</source>
        <translation>Hoe de zenders gegroepeerd zijn: SAT, Favorieten, A-Z, FTA/CAS en, voor TV, SD/HD. De gekozen groep vult Lijsten.</translation>
    </message>
    <message>
        <source>The entries of the chosen group, such as its satellites or user lists. The chosen entry fills Channels.</source>
        <translation>De items van de gekozen groep, zoals de satellieten of favorietenlijsten. Het gekozen item vult Zenders.</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Zenders</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>Character set of names without a selector:</source>
        <translation>Tekenset van namen zonder selector:</translation>
    </message>
    <message>
        <source>User %1</source>
        <extracomment>An unnamed user list; %1 is its number (1 to 10).</extracomment>
        <translation>Favorieten %1</translation>
    </message>
    <message>
        <source>print channel list</source>
        <translation>Zenderlijst afdrukken</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The printed channel list&apos;s title: %1 is the category (SAT, User, ...), %2 the entry.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Changes from %1 to the list shown:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Wijzigingen van %1 naar de getoonde lijst:</translation>
    </message>
    <message>
        <source>Changes from %1 %2 (%3) to the list shown:</source>
        <extracomment>%1 is the receiver&apos;s address, %2 the date and time of the saved state, %3 what it was (downloaded, sent, unsent changes).</extracomment>
        <translation>Wijzigingen van %1 %2 (%3) naar de getoonde lijst:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>A&amp;dd channels from backup…</source>
        <translation>Ze&amp;nders toevoegen uit back-up…</translation>
    </message>
    <message>
        <source>&amp;Undo add channels</source>
        <translation>&amp;Ongedaan maken: zenders toevoegen</translation>
    </message>
    <message>
        <source>&amp;Redo add channels</source>
        <translation>Opnieuw &amp;uitvoeren: zenders toevoegen</translation>
    </message>
</context>
<context>
    <name>tt::OverwriteDialog</name>
    <message>
        <source>Overwrite</source>
        <extracomment>Window title of the question whether an existing file is replaced by the copy.</extracomment>
        <translation>Overschrijven</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Overschrijven?</translation>
    </message>
    <message>
        <source>All overwrite</source>
        <extracomment>Choice: every further existing file is overwritten without asking.</extracomment>
        <translation>Alles overschrijven</translation>
    </message>
    <message>
        <source>All skip</source>
        <extracomment>Choice: every further existing file is skipped without asking.</extracomment>
        <translation>Alles overslaan</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>tt::PinDialog</name>
    <message>
        <source>Enter PIN</source>
        <translation>PIN invoeren</translation>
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
        <translation>Bestand:</translation>
    </message>
    <message>
        <source>Total :</source>
        <extracomment>The bar of the whole copy run.</extracomment>
        <translation>Totaal:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>tt::RenameDialog</name>
    <message>
        <source>Rename</source>
        <extracomment>The title of the dialog that renames a user list.</extracomment>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Lijstnaam</translation>
    </message>
</context>
<context>
    <name>tt::SatListEditor</name>
    <message>
        <source>edit sat lists</source>
        <translation>Satellietlijsten bewerken</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponder bewerken</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder toevoegen</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponder verwijderen</translation>
    </message>
    <message>
        <source>Update transponders…</source>
        <extracomment>Merges a satellites.xml file into the satellite&apos;s transponders.</extracomment>
        <translation>Transponders bijwerken…</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Zender bewerken</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Zender toevoegen</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Zender verwijderen</translation>
    </message>
    <message>
        <source>Satellite :</source>
        <extracomment>Above the list of satellites; the count follows.</extracomment>
        <translation>Satelliet:</translation>
    </message>
    <message>
        <source>Transponder :</source>
        <extracomment>Above the list of transponders; the count follows.</extracomment>
        <translation>Transponder:</translation>
    </message>
    <message>
        <source>Channel :</source>
        <extracomment>Above the list of channels; the count follows.</extracomment>
        <translation>Zender:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Zender</translation>
    </message>
    <message>
        <source>TV or radio</source>
        <translation>TV of radio</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Gecodeerd</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Vergrendeld</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <extracomment>The title of the dialog that chooses a satellites.xml file.</extracomment>
        <translation>Transponderlijst</translation>
    </message>
</context>
<context>
    <name>tt::SatelliteDialog</name>
    <message>
        <source>Edit Satellite Info</source>
        <translation>Satellietgegevens bewerken</translation>
    </message>
    <message>
        <source>Satellite Name :</source>
        <translation>Satellietnaam:</translation>
    </message>
    <message>
        <source>Position :</source>
        <extracomment>The satellite&apos;s orbital position, in degrees East or West.</extracomment>
        <translation>Positie:</translation>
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
        <translation>LNB-voeding:</translation>
    </message>
    <message>
        <source>Satelite position :</source>
        <extracomment>The position number stored in a DiSEqC motor (1 to 47).</extracomment>
        <translation>Motorpositie:</translation>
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
        <translation>Halfrond</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>tt::TransponderDialog</name>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder toevoegen</translation>
    </message>
    <message>
        <source>Edit Transponder Info</source>
        <translation>Transpondergegevens bewerken</translation>
    </message>
    <message>
        <source>Frequency :</source>
        <extracomment>In MHz.</extracomment>
        <translation>Frequentie:</translation>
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
        <translation>Polarisatie:</translation>
    </message>
    <message>
        <source>Pilot :</source>
        <extracomment>The DVB-S2 pilot symbols.</extracomment>
        <translation>Pilot:</translation>
    </message>
    <message>
        <source>Delivery system</source>
        <translation>Transmissiesysteem</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>tt::TransponderImportDialog</name>
    <message>
        <source>satellites matched:</source>
        <translation>satellieten gevonden:</translation>
    </message>
    <message>
        <source>satellites not in the database:</source>
        <translation>satellieten niet in de database:</translation>
    </message>
    <message>
        <source>transponders added:</source>
        <translation>transponders toegevoegd:</translation>
    </message>
    <message>
        <source>transponders changed:</source>
        <translation>transponders gewijzigd:</translation>
    </message>
    <message>
        <source>transponders unchanged:</source>
        <translation>transponders ongewijzigd:</translation>
    </message>
    <message>
        <source>transponders not in the file:</source>
        <translation>transponders niet in het bestand:</translation>
    </message>
    <message>
        <source>transponders skipped:</source>
        <translation>transponders overgeslagen:</translation>
    </message>
    <message>
        <source>(no satellite)</source>
        <translation>(geen satelliet)</translation>
    </message>
    <message>
        <source>Transponders of %1 from %2:</source>
        <extracomment>%1 is the satellite with its position, %2 the file&apos;s name.</extracomment>
        <translation>Transponders van %1 uit %2:</translation>
    </message>
    <message>
        <source>Transponders from %1:</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Transponders uit %1:</translation>
    </message>
    <message>
        <source>The new transponders do not fit. &quot;Apply changes only&quot; takes the changed ones; the new ones count as skipped (no room).</source>
        <translation>De nieuwe transponders passen niet. &quot;Alleen wijzigingen toepassen&quot; neemt de gewijzigde over; de nieuwe tellen als overgeslagen (geen ruimte).</translation>
    </message>
    <message>
        <source>The file has no satellite at %1.</source>
        <extracomment>%1 is an orbital position such as 19.2E.</extracomment>
        <translation>Het bestand heeft geen satelliet op %1.</translation>
    </message>
    <message>
        <source>Transponder changes</source>
        <translation>Transponderwijzigingen</translation>
    </message>
    <message>
        <source>Satellite / change</source>
        <translation>Satelliet / wijziging</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>%n toegevoegd</numerusform>
            <numerusform>%n toegevoegd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n gewijzigd</numerusform>
            <numerusform>%n gewijzigd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not in the file</source>
        <translation>
            <numerusform>%n niet in het bestand</numerusform>
            <numerusform>%n niet in het bestand</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n overgeslagen</numerusform>
            <numerusform>%n overgeslagen</numerusform>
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
        <translation>toegevoegd</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>a transponder</comment>
        <translation>gewijzigd</translation>
    </message>
    <message>
        <source>skipped</source>
        <comment>a transponder</comment>
        <translation>overgeslagen</translation>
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
        <translation>niet in het bestand</translation>
    </message>
    <message>
        <source>Apply changes only</source>
        <extracomment>A button: changes the transponders as the review shows.</extracomment>
        <translation>Alleen wijzigingen toepassen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
</context>
<context>
    <name>tt::UserListsEditorWindow</name>
    <message>
        <source>edit user lists</source>
        <translation>Favorietenlijsten bewerken</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>A button: renames the user list shown.</extracomment>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: saves the user lists and closes the window.</extracomment>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>Favorietenlijst</translation>
    </message>
    <message>
        <source>Channels from</source>
        <translation>Zenders uit</translation>
    </message>
    <message>
        <source>User list channels</source>
        <translation>Zenders in favorietenlijst</translation>
    </message>
    <message>
        <source>Channels to add</source>
        <translation>Toe te voegen zenders</translation>
    </message>
    <message>
        <source>Add to list</source>
        <translation>Aan lijst toevoegen</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Uit lijst verwijderen</translation>
    </message>
    <message>
        <source>Add the selected channels to the list (or drag them onto it)</source>
        <translation>De geselecteerde zenders aan de lijst toevoegen (of erheen slepen)</translation>
    </message>
    <message>
        <source>Remove the selected entries from the list</source>
        <translation>De geselecteerde items uit de lijst verwijderen</translation>
    </message>
</context>
</TS>
