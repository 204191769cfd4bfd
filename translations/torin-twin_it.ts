<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>BackupFileChooser</name>
    <message>
        <source>Channel Backup File</source>
        <translation>File di backup canali</translation>
    </message>
    <message>
        <source>Channel Backup File(*.ech)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.ech)&quot; as it is.</extracomment>
        <translation>File di backup canali (*.ech)</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <translation>Lista transponder</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Lista canali</translation>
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
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>ChannelAddition</name>
    <message>
        <source>no transponder in that list</source>
        <translation>nessun transponder in quella lista</translation>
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
        <translation>criptato</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>bloccato</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuovo</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Criptato</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloccato</translation>
    </message>
</context>
<context>
    <name>ChannelListPages</name>
    <message>
        <source>No.</source>
        <extracomment>Column heading: the channel&apos;s number.</extracomment>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Column heading: TV or radio, SD or HD.</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Lock</source>
        <extracomment>Column heading (noun): the channel&apos;s parental lock.</extracomment>
        <translation>Blocco</translation>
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
        <translation>Sbloccato</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universale</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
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
        <translation>Verticale (14V)</translation>
    </message>
    <message>
        <source>Horizontal(18V)</source>
        <translation>Orizzontale (18V)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
</context>
<context>
    <name>DiffReport</name>
    <message numerus="yes">
        <source>channels added: %n</source>
        <extracomment>A count of the compare of two databases; the same plural rules for all ten.</extracomment>
        <translation>
            <numerusform>Canali aggiunti: %n</numerusform>
            <numerusform>Canali aggiunti: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels removed: %n</source>
        <translation>
            <numerusform>Canali rimossi: %n</numerusform>
            <numerusform>Canali rimossi: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels moved: %n</source>
        <translation>
            <numerusform>Canali spostati: %n</numerusform>
            <numerusform>Canali spostati: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels renamed: %n</source>
        <translation>
            <numerusform>Canali rinominati: %n</numerusform>
            <numerusform>Canali rinominati: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels changed: %n</source>
        <extracomment>Channels with another PID, service id, CA mask, type, lock or transponder.</extracomment>
        <translation>
            <numerusform>Canali modificati: %n</numerusform>
            <numerusform>Canali modificati: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders added: %n</source>
        <translation>
            <numerusform>Transponder aggiunti: %n</numerusform>
            <numerusform>Transponder aggiunti: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders removed: %n</source>
        <translation>
            <numerusform>Transponder rimossi: %n</numerusform>
            <numerusform>Transponder rimossi: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders changed: %n</source>
        <translation>
            <numerusform>Transponder modificati: %n</numerusform>
            <numerusform>Transponder modificati: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>satellites changed: %n</source>
        <translation>
            <numerusform>Satelliti modificati: %n</numerusform>
            <numerusform>Satelliti modificati: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>user lists changed: %n</source>
        <extracomment>User lists are the favourites lists 1 to 10.</extracomment>
        <translation>
            <numerusform>Liste preferiti modificate: %n</numerusform>
            <numerusform>Liste preferiti modificate: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 (%2 %3 sid %4)</source>
        <extracomment>A change line of the compare: + added, - removed, &gt; moved, ~ changed, = user list. Keep the sign first. %1 channel name, %2 orbital position (&quot;19.2E&quot;), %3 frequency/polarisation (&quot;10729/V&quot;), %4 service id.</extracomment>
        <translation>+ %1 (%2 %3, service ID %4)</translation>
    </message>
    <message>
        <source>- %1 (%2 %3 sid %4)</source>
        <extracomment>%1 channel name, %2 orbital position, %3 frequency/polarisation, %4 service id.</extracomment>
        <translation>- %1 (%2 %3, service ID %4)</translation>
    </message>
    <message>
        <source>&gt; %1: TV %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 its TV channel number before, %3 after.</extracomment>
        <translation>&gt; %1: numero TV %2 -&gt; %3</translation>
    </message>
    <message>
        <source>&gt; %1: radio %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 its radio channel number before, %3 after.</extracomment>
        <translation>&gt; %1: numero radio %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %2: name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>%1 the channel&apos;s name before, %2 its name now (which also leads the line).</extracomment>
        <translation>~ %2: nome «%1» -&gt; «%2»</translation>
    </message>
    <message>
        <source>~ %1: service_id %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 the value before, %3 after (the same for the PIDs below).</extracomment>
        <translation>~ %1: service ID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: pmt_pid %2 -&gt; %3</source>
        <translation>~ %1: PID PMT %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: video_pid %2 -&gt; %3</source>
        <translation>~ %1: PID video %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: audio_pid %2 -&gt; %3</source>
        <translation>~ %1: PID audio %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: pcr_pid %2 -&gt; %3</source>
        <translation>~ %1: PID PCR %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: cas_mask %2 -&gt; %3</source>
        <extracomment>The CA mask: which conditional access systems the channel uses.</extracomment>
        <translation>~ %1: maschera CA %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: service_type %2 -&gt; %3</source>
        <extracomment>The service type as its number: 0 SDTV, 1 radio, 2 HDTV.</extracomment>
        <translation>~ %1: tipo di servizio %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: lock %2 -&gt; %3</source>
        <extracomment>The parental lock as its number: 0 unlocked, 1 locked.</extracomment>
        <translation>~ %1: blocco %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: transponder %2 %3 -&gt; %4 %5</source>
        <extracomment>%1 channel name; %2 %3 the orbital position and frequency/polarisation of its transponder before, %4 %5 after (&quot;19.2E 10729/V -&gt; 13.0E 11034/V&quot;).</extracomment>
        <translation>~ %1: transponder %2 %3 -&gt; %4 %5</translation>
    </message>
    <message>
        <source>= list %1: %2</source>
        <extracomment>%1 the user (favourites) list&apos;s number, %2 what changed in it.</extracomment>
        <translation>= lista preferiti %1: %2</translation>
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
        <translation>~ %1 %2: frequenza %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: symbol_rate %3 -&gt; %4</source>
        <translation>~ %1 %2: symbol rate %3 -&gt; %4</translation>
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
        <translation>+ satellite %1 (%2)</translation>
    </message>
    <message>
        <source>- satellite %1 (%2)</source>
        <extracomment>%1 satellite name, %2 its orbital position.</extracomment>
        <translation>- satellite %1 (%2)</translation>
    </message>
    <message>
        <source>~ satellite %1 (%2): %3</source>
        <extracomment>%1 satellite name, %2 its orbital position, %3 what changed in it.</extracomment>
        <translation>~ satellite %1 (%2): %3</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>What changed in a user list or satellite: its name, %1 before, %2 after.</extracomment>
        <translation>nome «%1» -&gt; «%2»</translation>
    </message>
    <message>
        <source>TV part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s TV channels: %1 entries before, %2 after.</extracomment>
        <translation>voci della parte TV: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>radio part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s radio channels: %1 entries before, %2 after.</extracomment>
        <translation>voci della parte radio: %1 -&gt; %2</translation>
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
        <translation>posizione motore %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list: &quot;channels added: 3, channels moved: 5&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No changes.</source>
        <translation>Nessuna modifica.</translation>
    </message>
</context>
<context>
    <name>DuplicatesDialog</name>
    <message>
        <source>none</source>
        <extracomment>In the User lists column: the copy is in no user list.</extracomment>
        <translation>nessuna</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>FileBrowser</name>
    <message>
        <source>Disk %1</source>
        <extracomment>%1 is the disk&apos;s number, for a partition with &quot;-&quot; and the partition&apos;s number (&quot;1-2&quot;).</extracomment>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>%1 Folder, %2 Files, %3</source>
        <extracomment>The line under a pane: %1 folders, %2 files, %3 the files&apos; total size.</extracomment>
        <translation>%1 cartelle, %2 file, %3</translation>
    </message>
    <message>
        <source>Free Space : %1</source>
        <extracomment>%1 is the free space of the pane&apos;s disk (&quot;1.5 GB&quot;).</extracomment>
        <translation>Spazio libero: %1</translation>
    </message>
    <message>
        <source>Free Space : unknown</source>
        <translation>Spazio libero: sconosciuto</translation>
    </message>
</context>
<context>
    <name>FindField</name>
    <message>
        <source>Find channel</source>
        <translation>Trova canale</translation>
    </message>
    <message>
        <source>Clear find field</source>
        <translation>Svuota campo di ricerca</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Find as you type: %1 channels shown of %2 in the list.</extracomment>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>System default</source>
        <translation>Predefinita di sistema</translation>
    </message>
    <message>
        <source>Language of the windows:</source>
        <translation>Lingua dell&apos;interfaccia:</translation>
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
        <translation>Preferiti</translation>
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
        <translation>Nuovi</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>others</source>
        <extracomment>A-Z entry: names that start with no letter.</extracomment>
        <translation>altri</translation>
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
        <translation>Massimo %1 %2!</translation>
    </message>
    <message>
        <source>No channel name!</source>
        <translation>Nessun nome canale!</translation>
    </message>
    <message>
        <source>Max. no. of characters</source>
        <translation>Numero massimo di caratteri</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Nome già esistente!</translation>
    </message>
    <message>
        <source>Service ID range</source>
        <translation>Intervallo service ID</translation>
    </message>
    <message>
        <source>PMT PID range</source>
        <translation>Intervallo PID PMT</translation>
    </message>
    <message>
        <source>Video PID range</source>
        <translation>Intervallo PID video</translation>
    </message>
    <message>
        <source>Audio PID range</source>
        <translation>Intervallo PID audio</translation>
    </message>
    <message>
        <source>PCR PID range</source>
        <translation>Intervallo PID PCR</translation>
    </message>
    <message>
        <source>Max. no. of transponders reached!</source>
        <translation>Raggiunto il numero massimo di transponder!</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Add transponder.</source>
        <extracomment>Shown after a transponder was added: a result (&quot;Transponder added.&quot;), not an instruction.</extracomment>
        <translation>Transponder aggiunto.</translation>
    </message>
    <message>
        <source>Delete transponder and channels?</source>
        <translation>Eliminare il transponder e i suoi canali?</translation>
    </message>
    <message>
        <source>Max. no. of channels in a list reached!</source>
        <translation>Raggiunto il numero massimo di canali nella lista!</translation>
    </message>
    <message>
        <source>Add channel.</source>
        <extracomment>Shown after a channel was added: a result (&quot;Channel added.&quot;), not an instruction.</extracomment>
        <translation>Canale aggiunto.</translation>
    </message>
    <message>
        <source>Delete channel?</source>
        <translation>Eliminare il canale?</translation>
    </message>
    <message>
        <source>No satellite name!</source>
        <translation>Nessun nome satellite!</translation>
    </message>
    <message>
        <source>Position range</source>
        <translation>Intervallo posizione</translation>
    </message>
    <message>
        <source>No LNB frequency!</source>
        <translation>Nessuna frequenza LNB!</translation>
    </message>
    <message>
        <source>LNB range</source>
        <translation>Intervallo LNB</translation>
    </message>
    <message>
        <source>Invalid position no.</source>
        <translation>Numero di posizione non valido.</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Position already exists!</source>
        <translation>Posizione già esistente!</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>Intervallo di frequenza</translation>
    </message>
    <message>
        <source>Symbol rate range</source>
        <translation>Intervallo symbol rate</translation>
    </message>
    <message>
        <source>Select FEC!</source>
        <translation>Seleziona il FEC!</translation>
    </message>
    <message>
        <source>Select Polarization!</source>
        <translation>Seleziona la polarizzazione!</translation>
    </message>
    <message>
        <source>Select Pilot!</source>
        <translation>Seleziona il pilot!</translation>
    </message>
    <message>
        <source>Transponder already exists!</source>
        <translation>Transponder già esistente!</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>canali TV</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>canali radio</translation>
    </message>
    <message>
        <source>Delete channels?</source>
        <translation>Eliminare i canali?</translation>
    </message>
    <message>
        <source>Wrong PIN!</source>
        <translation>PIN errato!</translation>
    </message>
    <message>
        <source>Connection failed!</source>
        <translation>Connessione non riuscita!</translation>
    </message>
    <message>
        <source>Server disconnected!</source>
        <translation>Server disconnesso!</translation>
    </message>
    <message>
        <source>USB memory connect error!</source>
        <translation>Errore di connessione della memoria USB!</translation>
    </message>
    <message>
        <source>File write error!</source>
        <translation>Errore di scrittura del file!</translation>
    </message>
    <message>
        <source>USB memory info error!</source>
        <translation>Errore nelle informazioni della memoria USB!</translation>
    </message>
    <message>
        <source>Data error!</source>
        <translation>Errore nei dati!</translation>
    </message>
    <message>
        <source>USB memory free space error!</source>
        <translation>Errore nello spazio libero della memoria USB!</translation>
    </message>
    <message>
        <source>Version not matching!</source>
        <translation>Versione non corrispondente!</translation>
    </message>
    <message>
        <source>Channel data do not exist!</source>
        <translation>Dati dei canali inesistenti!</translation>
    </message>
    <message>
        <source>File read error!</source>
        <translation>Errore di lettura del file!</translation>
    </message>
    <message>
        <source>Update STB first!</source>
        <translation>Aggiorna prima lo STB!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Errore!</translation>
    </message>
    <message>
        <source>Install VLC!</source>
        <translation>Installa VLC!</translation>
    </message>
    <message>
        <source>Exit program?</source>
        <translation>Uscire dal programma?</translation>
    </message>
    <message>
        <source>Update STB?</source>
        <translation>Aggiornare lo STB?</translation>
    </message>
    <message>
        <source>Update error!</source>
        <translation>Errore di aggiornamento!</translation>
    </message>
    <message>
        <source>Update STB</source>
        <extracomment>Shown after a successful update: a result (&quot;STB updated&quot;), not the menu command.</extracomment>
        <translation>STB aggiornato</translation>
    </message>
    <message>
        <source>File open error!</source>
        <translation>Errore di apertura del file!</translation>
    </message>
    <message>
        <source>Data exported!</source>
        <translation>Dati esportati!</translation>
    </message>
    <message>
        <source>Channel number range</source>
        <translation>Intervallo numero canale</translation>
    </message>
    <message>
        <source>Insert new name.</source>
        <translation>Inserisci un nuovo nome.</translation>
    </message>
    <message>
        <source>No usb memory connected!</source>
        <translation>Nessuna memoria USB collegata!</translation>
    </message>
    <message>
        <source>Select file!</source>
        <translation>Seleziona un file!</translation>
    </message>
    <message>
        <source>Disk full!</source>
        <translation>Disco pieno!</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>Annullare?</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Sovrascrivere il file?</translation>
    </message>
    <message>
        <source>File not exist!</source>
        <translation>Il file non esiste!</translation>
    </message>
    <message>
        <source>File overwrite error!</source>
        <translation>Errore di sovrascrittura del file!</translation>
    </message>
    <message>
        <source>Send error!</source>
        <translation>Errore di invio!</translation>
    </message>
    <message>
        <source>Recv error!</source>
        <translation>Errore di ricezione!</translation>
    </message>
    <message>
        <source>Delete directory and files?</source>
        <translation>Eliminare la cartella e i file?</translation>
    </message>
    <message>
        <source>Directory delete failed!</source>
        <translation>Eliminazione della cartella non riuscita!</translation>
    </message>
    <message>
        <source>File delete failed!</source>
        <translation>Eliminazione del file non riuscita!</translation>
    </message>
    <message>
        <source>Character not supported!</source>
        <translation>Carattere non supportato!</translation>
    </message>
    <message>
        <source>XML error!</source>
        <translation>Errore XML!</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>Nessun duplicato trovato.</translation>
    </message>
    <message>
        <source>Name not supported!</source>
        <translation>Nome non supportato!</translation>
    </message>
    <message>
        <source>Names left out!</source>
        <translation>Nomi omessi!</translation>
    </message>
    <message>
        <source>Free space unknown!</source>
        <translation>Spazio libero sconosciuto!</translation>
    </message>
    <message>
        <source>Files not copied!</source>
        <translation>File non copiati!</translation>
    </message>
    <message>
        <source>Player not started!</source>
        <translation>Lettore non avviato!</translation>
    </message>
    <message>
        <source>History not saved!</source>
        <translation>Cronologia non salvata!</translation>
    </message>
    <message>
        <source>Receiver differs!</source>
        <extracomment>After an update the receiver was read back: the data it holds differ from what was sent.</extracomment>
        <translation>I dati del ricevitore sono diversi!</translation>
    </message>
    <message>
        <source>%1 needed, %2 free</source>
        <extracomment>%1 is the size of the files to copy, %2 the free space on the other side (&quot;1.5 GB&quot;).</extracomment>
        <translation>%1 necessari, %2 liberi</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>After a list of files: %1 more were not listed.</extracomment>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>Characters that cannot be sent: %1</source>
        <extracomment>%1 lists the characters of a file name, control characters as &quot;0x0A&quot;.</extracomment>
        <translation>Caratteri che non si possono inviare: %1</translation>
    </message>
    <message>
        <source>%1 MB/s · %2 left</source>
        <extracomment>A copy&apos;s speed: %1 megabytes per second, %2 the time still needed (&quot;3:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 MB/s · %2 rimanenti</translation>
    </message>
    <message>
        <source>The receiver shows a line feed, tab or other control character of this name as &quot;?&quot;, so the file cannot be asked for by its name.</source>
        <translation>Il ricevitore mostra come &quot;?&quot; gli a capo, le tabulazioni e gli altri caratteri di controllo di questo nome, quindi non è possibile richiedere il file con il suo nome.</translation>
    </message>
    <message>
        <source>Copy anyway?</source>
        <translation>Copiare comunque?</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A message line &quot;label : value&quot;, with the colon as the language writes it after a label (&quot;%1: %2&quot; where no space goes before a colon).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Max. no. of satellites reached!</source>
        <translation>Raggiunto il numero massimo di satelliti!</translation>
    </message>
    <message>
        <source>Delete this history entry?</source>
        <translation>Eliminare questa voce della cronologia?</translation>
    </message>
    <message>
        <source>%1, downloaded from %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1, scaricato da %2</translation>
    </message>
    <message>
        <source>%1, sent to %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1, inviato a %2</translation>
    </message>
    <message>
        <source>%1, unsent changes of %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address or &quot;imported&quot;.</extracomment>
        <translation>%1, modifiche non inviate di %2</translation>
    </message>
    <message>
        <source>It is the newest state downloaded from this receiver.</source>
        <translation>È lo stato più recente scaricato da questo ricevitore.</translation>
    </message>
    <message>
        <source>It is the newest state sent to this receiver.</source>
        <translation>È lo stato più recente inviato a questo ricevitore.</translation>
    </message>
    <message>
        <source>Among them is the newest state downloaded from or sent to a receiver.</source>
        <translation>Tra queste c&apos;è lo stato più recente scaricato da un ricevitore o inviato a esso.</translation>
    </message>
    <message>
        <source>History entry changed!</source>
        <translation>Voce della cronologia modificata!</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied:</source>
        <translation>
            <numerusform>%n file non è stato copiato:</numerusform>
            <numerusform>%n file non sono stati copiati:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) of the listing cannot be files and were left out:</source>
        <translation>
            <numerusform>%n nome dell&apos;elenco non può essere un file ed è stato omesso:</numerusform>
            <numerusform>%n nomi dell&apos;elenco non possono essere file e sono stati omessi:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n byte(s) differ</source>
        <extracomment>After a checked update, per file of the receiver&apos;s database: %1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%1: %n byte diverso</numerusform>
            <numerusform>%1: %n byte diversi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n history entries?</source>
        <extracomment>Asked before deleting several history entries (2 or more).</extracomment>
        <translation>
            <numerusform>Eliminare %n voce della cronologia?</numerusform>
            <numerusform>Eliminare %n voci della cronologia?</numerusform>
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
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>ReceiverHistory</name>
    <message>
        <source>downloaded</source>
        <translation>scaricato</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>inviato</translation>
    </message>
    <message>
        <source>unsent</source>
        <translation>non inviato</translation>
    </message>
    <message>
        <source>unsent changes</source>
        <translation>modifiche non inviate</translation>
    </message>
    <message>
        <source>satellites added or removed</source>
        <translation>satelliti aggiunti o rimossi</translation>
    </message>
    <message>
        <source>no changes</source>
        <translation>nessuna modifica</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>danneggiato</translation>
    </message>
    <message>
        <source>not the size of a backup file</source>
        <translation>non ha la dimensione di un file di backup</translation>
    </message>
    <message>
        <source>not a backup file</source>
        <translation>non è un file di backup</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <source>differs in bytes only</source>
        <translation>differisce solo nei byte</translation>
    </message>
</context>
<context>
    <name>ReportWidgets</name>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>criptato</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>bloccato</translation>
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
            <numerusform>%n byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <source>%1: not supported by this receiver</source>
        <extracomment>%1 is a modulation or a delivery system with its code rate, such as &quot;DVB-S2 8PSK 9/10&quot;.</extracomment>
        <translation>%1: non supportato da questo ricevitore</translation>
    </message>
    <message>
        <source>no frequency</source>
        <translation>frequenza mancante</translation>
    </message>
    <message>
        <source>no symbol rate</source>
        <translation>symbol rate mancante</translation>
    </message>
    <message>
        <source>no polarization</source>
        <translation>polarizzazione mancante</translation>
    </message>
    <message>
        <source>a value that is not a number</source>
        <translation>un valore non numerico</translation>
    </message>
    <message>
        <source>polarization %1: not a known polarization</source>
        <translation>polarizzazione %1: polarizzazione sconosciuta</translation>
    </message>
    <message>
        <source>system %1: not supported by this receiver</source>
        <translation>sistema %1: non supportato da questo ricevitore</translation>
    </message>
    <message>
        <source>modulation %1: not a known modulation</source>
        <translation>modulazione %1: modulazione sconosciuta</translation>
    </message>
    <message>
        <source>DVB-S2 with FEC auto: not supported by this receiver</source>
        <translation>DVB-S2 con FEC auto: non supportato da questo ricevitore</translation>
    </message>
    <message>
        <source>fec_inner %1: not a known FEC</source>
        <translation>fec_inner %1: FEC sconosciuto</translation>
    </message>
    <message>
        <source>frequency %1 MHz: below 1000</source>
        <translation>frequenza %1 MHz: inferiore a 1000</translation>
    </message>
    <message>
        <source>frequency %1 MHz: above 65535</source>
        <translation>frequenza %1 MHz: superiore a 65535</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: below 1000</source>
        <translation>symbol rate %1 kS/s: inferiore a 1000</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: above 65535</source>
        <translation>symbol rate %1 kS/s: superiore a 65535</translation>
    </message>
    <message>
        <source>not receivable with this LNB</source>
        <translation>non ricevibile con questo LNB</translation>
    </message>
    <message>
        <source>repeats an earlier transponder of the file</source>
        <translation>ripete un transponder precedente del file</translation>
    </message>
    <message>
        <source>no room</source>
        <translation>spazio esaurito</translation>
    </message>
    <message>
        <source>left out: changes only</source>
        <translation>omesso: solo modifiche</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Receiver verified</source>
        <translation>Ricevitore verificato</translation>
    </message>
    <message>
        <source>Could not verify</source>
        <translation>Verifica non possibile</translation>
    </message>
</context>
<context>
    <name>tt::AddChannelsDialog</name>
    <message>
        <source>Channels of %1 that the list shown lacks:</source>
        <extracomment>%1 names the backup file or the history entry.</extracomment>
        <translation>Canali di %1 che mancano nella lista mostrata:</translation>
    </message>
    <message>
        <source>Missing:</source>
        <extracomment>Counts above the list: channels missing, ticked, and how many of the ticked fit.</extracomment>
        <translation>Mancanti:</translation>
    </message>
    <message>
        <source>Ticked:</source>
        <translation>Spuntati:</translation>
    </message>
    <message>
        <source>Fit:</source>
        <translation>Entrano:</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>C&amp;erca:</translation>
    </message>
    <message>
        <source>Name, satellite or transponder</source>
        <translation>Nome, satellite o transponder</translation>
    </message>
    <message>
        <source>Tick &amp;all</source>
        <translation>Spunta &amp;tutti</translation>
    </message>
    <message>
        <source>Tick &amp;none</source>
        <translation>Spunta &amp;nessuno</translation>
    </message>
    <message>
        <source>Missing channels</source>
        <translation>Canali mancanti</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>Liste preferiti</translation>
    </message>
    <message>
        <source>Cannot be added</source>
        <translation>Non aggiungibile</translation>
    </message>
    <message>
        <source>Also put them in their &amp;user lists</source>
        <translation>Mettili anche nelle loro &amp;liste preferiti</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>abbinati per service ID:</translation>
    </message>
    <message>
        <source>matched by name:</source>
        <translation>abbinati per nome:</translation>
    </message>
    <message>
        <source>not in the reference:</source>
        <translation>non presenti nel riferimento:</translation>
    </message>
    <message>
        <source>reference channels not found:</source>
        <translation>canali di riferimento non trovati:</translation>
    </message>
    <message>
        <source>The channel list matched against %1:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Lista canali confrontata con %1:</translation>
    </message>
    <message>
        <source>&amp;Not in the reference (they go to the end):</source>
        <translation>&amp;Non presenti nel riferimento (vanno in fondo):</translation>
    </message>
    <message>
        <source>Reference channels not &amp;found:</source>
        <translation>Canali di riferimento non &amp;trovati:</translation>
    </message>
    <message>
        <source>Also take the user lists and their names</source>
        <translation>Prendi anche le liste preferiti e i loro nomi</translation>
    </message>
</context>
<context>
    <name>tt::BusyWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>tt::ChangesDialog</name>
    <message>
        <source>Changes</source>
        <translation>Modifiche</translation>
    </message>
</context>
<context>
    <name>tt::ChangesQuestion</name>
    <message>
        <source>Changes</source>
        <translation>Modifiche</translation>
    </message>
    <message>
        <source>Hide changes</source>
        <translation>Nascondi modifiche</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Mostra modifiche</translation>
    </message>
</context>
<context>
    <name>tt::ChannelDialog</name>
    <message>
        <source>Add Channel</source>
        <translation>Aggiungi canale</translation>
    </message>
    <message>
        <source>Edit Channel Info</source>
        <translation>Modifica dati canale</translation>
    </message>
    <message>
        <source>Channel name :</source>
        <translation>Nome canale:</translation>
    </message>
    <message>
        <source>Channel type :</source>
        <translation>Tipo canale:</translation>
    </message>
    <message>
        <source>Service ID :</source>
        <translation>Service ID:</translation>
    </message>
    <message>
        <source>PMT PID :</source>
        <extracomment>PID: the packet identifier of the program map table.</extracomment>
        <translation>PID PMT:</translation>
    </message>
    <message>
        <source>Video PID :</source>
        <translation>PID video:</translation>
    </message>
    <message>
        <source>Audio PID :</source>
        <translation>PID audio:</translation>
    </message>
    <message>
        <source>PCR PID :</source>
        <extracomment>PID: the packet identifier of the programme clock reference.</extracomment>
        <translation>PID PCR:</translation>
    </message>
    <message>
        <source>Lock :</source>
        <extracomment>A noun: whether the channel is locked behind the PIN.</extracomment>
        <translation>Blocco:</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>tt::ChannelNumberDialog</name>
    <message>
        <source>channel number display</source>
        <translation>Visualizzazione numero canale</translation>
    </message>
    <message>
        <source>channel number display : </source>
        <translation>Visualizzazione numero canale: </translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>tt::ConnectDialog</name>
    <message>
        <source>Connect</source>
        <comment>title</comment>
        <extracomment>Window title of the dialog that asks for the receiver&apos;s address.</extracomment>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>IP Address :</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>button</comment>
        <extracomment>Button: connect to the receiver.</extracomment>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>tt::DeleteDirectoryWindow</name>
    <message>
        <source>Delete directory...</source>
        <translation>Eliminazione cartella...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Eliminazione...</translation>
    </message>
</context>
<context>
    <name>tt::DiskSelectDialog</name>
    <message>
        <source>Disk</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; names.</extracomment>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; sizes.</extracomment>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Select Disk</source>
        <translation>Seleziona disco</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Dischi</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>Button: mounts the selected disk.</extracomment>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button: closes the window without choosing a disk.</extracomment>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>tt::DuplicatesDialog</name>
    <message>
        <source>Duplicate channels</source>
        <translation>Canali duplicati</translation>
    </message>
    <message>
        <source>Channel (satellite, transponder, service id)</source>
        <translation>Canale (satellite, transponder, service ID)</translation>
    </message>
    <message>
        <source>Number</source>
        <comment>column</comment>
        <extracomment>The channel&apos;s number in the list.</extracomment>
        <translation>Numero</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>Liste preferiti</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>Elimina duplicati</translation>
    </message>
    <message>
        <source>%1; %2, the copy ticked in each group kept:</source>
        <extracomment>The heading of the duplicates: %1 how many channels have copies (&quot;3 channels with duplicates&quot;), %2 how many copies would go (&quot;4 copies would be deleted&quot;).</extracomment>
        <translation>%1; %2, mantenendo quella spuntata in ogni gruppo:</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) with duplicates</source>
        <translation>
            <numerusform>%n canale con duplicati</numerusform>
            <numerusform>%n canali con duplicati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copy(ies) would be deleted</source>
        <translation>
            <numerusform>verrebbe eliminata %n copia</numerusform>
            <numerusform>verrebbero eliminate %n copie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::FileBrowserWindow</name>
    <message>
        <source>folder</source>
        <extracomment>What a screen reader says of the folder image in a row of the file browser.</extracomment>
        <translation>cartella</translation>
    </message>
    <message>
        <source>File</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; names.</extracomment>
        <translation>File</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; sizes.</extracomment>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a disk&apos;s label (&quot;Disk 1-2&quot;), %2 its size (&quot;64 MB&quot;).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Browser file</translation>
    </message>
    <message>
        <source>PC</source>
        <extracomment>The button that chooses the folder on the PC shown in the left pane.</extracomment>
        <translation>PC</translation>
    </message>
    <message>
        <source>Choose the PC folder</source>
        <translation>Scegli la cartella sul PC</translation>
    </message>
    <message>
        <source>Choose PC folder</source>
        <translation>Scegli cartella PC</translation>
    </message>
    <message>
        <source>PC folder</source>
        <translation>Cartella PC</translation>
    </message>
    <message>
        <source>STB folder</source>
        <extracomment>STB: the satellite receiver.</extracomment>
        <translation>Cartella STB</translation>
    </message>
    <message>
        <source>Receiver disk</source>
        <translation>Disco del ricevitore</translation>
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
        <translation>Copia le righe selezionate dallo STB al PC</translation>
    </message>
    <message>
        <source>Copy the selected rows from the PC to the STB</source>
        <translation>Copia le righe selezionate dal PC allo STB</translation>
    </message>
    <message>
        <source>Copy to PC</source>
        <translation>Copia sul PC</translation>
    </message>
    <message>
        <source>Copy to STB</source>
        <translation>Copia sullo STB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>List both folders again (F5)</source>
        <translation>Rileggi entrambe le cartelle (F5)</translation>
    </message>
    <message>
        <source>Playing %1…</source>
        <extracomment>%1 is the name of the file being played.</extracomment>
        <translation>Riproduzione di %1…</translation>
    </message>
    <message>
        <source>Playing… (the receiver is busy)</source>
        <translation>Riproduzione… (il ricevitore è occupato)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nome cartella:</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>name of a new folder</comment>
        <extracomment>The name a new folder is offered with.</extracomment>
        <translation>Nuova cartella</translation>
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
            <numerusform>%n cartella</numerusform>
            <numerusform>%n cartelle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Files</source>
        <comment>pane summary</comment>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n file</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>What a screen reader says of a file&apos;s row in its first column.</extracomment>
        <translation>file</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>column</comment>
        <extracomment>Column title of the images that tell folders from files (narrow: keep it short).</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; dates of last change.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Copy to &amp;STB</source>
        <extracomment>Popup entry; the letter after &amp; is underlined and chooses it.</extracomment>
        <translation>Copia sullo &amp;STB</translation>
    </message>
    <message>
        <source>Copy to &amp;PC</source>
        <extracomment>Popup entry; the letter after &amp; is underlined and chooses it.</extracomment>
        <translation>Copia sul &amp;PC</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>Popup entry: deletes the selected rows; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <extracomment>Popup entry: renames the selected row; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Rinomina</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <extracomment>Popup entry: plays the selected recording with the player; the letter after &amp; chooses it.</extracomment>
        <translation>Riprod&amp;uci</translation>
    </message>
    <message>
        <source>&amp;New folder</source>
        <comment>popup entry</comment>
        <extracomment>Popup entry: makes a folder; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Nuova cartella</translation>
    </message>
    <message>
        <source>PC files, %1</source>
        <extracomment>A screen reader&apos;s name of the left pane: %1 is the PC folder it shows.</extracomment>
        <translation>File del PC, %1</translation>
    </message>
    <message>
        <source>STB files, %1</source>
        <extracomment>A screen reader&apos;s name of the right pane: %1 is the STB folder it shows (&quot;/Movies&quot;).</extracomment>
        <translation>File dello STB, %1</translation>
    </message>
    <message>
        <source>Copying to PC</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>Copia sul PC</translation>
    </message>
    <message>
        <source>Copying to STB</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>Copia sullo STB</translation>
    </message>
    <message>
        <source>Deleting</source>
        <extracomment>The busy window&apos;s name while rows are deleted on the STB, for a screen reader.</extracomment>
        <translation>Eliminazione</translation>
    </message>
    <message>
        <source>Delete file %1?</source>
        <extracomment>The delete question for one file; %1 is its name in quotes.</extracomment>
        <translation>Eliminare il file %1?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many files (&quot;3 files&quot;).</extracomment>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many folders (&quot;1 folder&quot;).</extracomment>
        <translation>
            <numerusform>%n cartella</numerusform>
            <numerusform>%n cartelle</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>The delete question for files only; %1 is how many (&quot;3 files&quot;).</extracomment>
        <translation>Eliminare %1?</translation>
    </message>
    <message>
        <source>Delete %1 and %2?</source>
        <extracomment>The delete question for files and folders: %1 how many files, %2 how many folders.</extracomment>
        <translation>Eliminare %1 e %2?</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a row&apos;s new name.</extracomment>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a new folder&apos;s name.</extracomment>
        <translation>Nuova cartella</translation>
    </message>
</context>
<context>
    <name>tt::HistoryDialog</name>
    <message>
        <source>States of the receivers, newest first:</source>
        <translation>Stati dei ricevitori, dal più recente:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Ricevitore</translation>
    </message>
    <message>
        <source>What</source>
        <extracomment>What a saved state is: downloaded, sent or unsent changes.</extracomment>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Changes from the entry before</source>
        <translation>Modifiche rispetto alla voce precedente</translation>
    </message>
    <message>
        <source>Compare with current</source>
        <translation>Confronta con lo stato attuale</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Add channels from this entry…</source>
        <translation>Aggiungi canali da questa voce…</translation>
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
            <numerusform>%1 (%n byte)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::Ipv4Edit</name>
    <message>
        <source>Address part %1 of 4</source>
        <extracomment>%1 is the part&apos;s place in the address (1 to 4).</extracomment>
        <translation>Parte %1 di 4 dell&apos;indirizzo</translation>
    </message>
</context>
<context>
    <name>tt::MainWindow</name>
    <message>
        <source>TV Channels</source>
        <translation>Canali TV</translation>
    </message>
    <message>
        <source>Radio Channels</source>
        <translation>Canali radio</translation>
    </message>
    <message>
        <source>&amp;connect to STB</source>
        <translation>&amp;Connetti allo STB</translation>
    </message>
    <message>
        <source>&amp;update STB</source>
        <translation>&amp;Aggiorna STB</translation>
    </message>
    <message>
        <source>&amp;export data</source>
        <translation>Esporta &amp;dati</translation>
    </message>
    <message>
        <source>&amp;import data</source>
        <translation>&amp;Importa dati</translation>
    </message>
    <message>
        <source>&amp;apply order from backup…</source>
        <translation>Applica &amp;ordine da backup…</translation>
    </message>
    <message>
        <source>c&amp;ompare with backup…</source>
        <translation>Con&amp;fronta con backup…</translation>
    </message>
    <message>
        <source>Histor&amp;y…</source>
        <translation>Cronolo&amp;gia…</translation>
    </message>
    <message>
        <source>update &amp;transponders from satellites.xml…</source>
        <translation>Aggiorna &amp;transponder da satellites.xml…</translation>
    </message>
    <message>
        <source>export &amp;satellites.xml…</source>
        <translation>Esporta &amp;satellites.xml…</translation>
    </message>
    <message>
        <source>&amp;print channel list…</source>
        <translation>Stam&amp;pa lista canali…</translation>
    </message>
    <message>
        <source>export c&amp;hannel list…</source>
        <translation>Esporta &amp;lista canali…</translation>
    </message>
    <message>
        <source>e&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>edit user &amp;lists</source>
        <translation>Modifica &amp;liste preferiti</translation>
    </message>
    <message>
        <source>edit &amp;sat lists</source>
        <translation>Modifica liste &amp;satelliti</translation>
    </message>
    <message>
        <source>&amp;Find duplicates…</source>
        <translation>&amp;Trova duplicati…</translation>
    </message>
    <message>
        <source>file &amp;browser</source>
        <translation>&amp;Browser file</translation>
    </message>
    <message>
        <source>channel &amp;number display</source>
        <translation>Visualizzazione &amp;numero canale</translation>
    </message>
    <message>
        <source>&amp;Character set…</source>
        <translation>Set di &amp;caratteri…</translation>
    </message>
    <message>
        <source>Lan&amp;guage…</source>
        <translation>Lin&amp;gua…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>&amp;Annulla spostamento</translation>
    </message>
    <message>
        <source>&amp;Undo delete</source>
        <translation>&amp;Annulla eliminazione</translation>
    </message>
    <message>
        <source>&amp;Undo edit</source>
        <translation>&amp;Annulla modifica</translation>
    </message>
    <message>
        <source>&amp;Undo import</source>
        <translation>&amp;Annulla importazione</translation>
    </message>
    <message>
        <source>&amp;Undo download</source>
        <translation>&amp;Annulla download</translation>
    </message>
    <message>
        <source>&amp;Undo apply order</source>
        <translation>&amp;Annulla applicazione ordine</translation>
    </message>
    <message>
        <source>&amp;Undo update transponders</source>
        <translation>&amp;Annulla aggiornamento transponder</translation>
    </message>
    <message>
        <source>&amp;Undo delete duplicates</source>
        <translation>&amp;Annulla eliminazione duplicati</translation>
    </message>
    <message>
        <source>&amp;Undo restore</source>
        <translation>&amp;Annulla ripristino</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Redo move</source>
        <translation>&amp;Ripeti spostamento</translation>
    </message>
    <message>
        <source>&amp;Redo delete</source>
        <translation>&amp;Ripeti eliminazione</translation>
    </message>
    <message>
        <source>&amp;Redo edit</source>
        <translation>&amp;Ripeti modifica</translation>
    </message>
    <message>
        <source>&amp;Redo import</source>
        <translation>&amp;Ripeti importazione</translation>
    </message>
    <message>
        <source>&amp;Redo download</source>
        <translation>&amp;Ripeti download</translation>
    </message>
    <message>
        <source>&amp;Redo apply order</source>
        <translation>&amp;Ripeti applicazione ordine</translation>
    </message>
    <message>
        <source>&amp;Redo update transponders</source>
        <translation>&amp;Ripeti aggiornamento transponder</translation>
    </message>
    <message>
        <source>&amp;Redo delete duplicates</source>
        <translation>&amp;Ripeti eliminazione duplicati</translation>
    </message>
    <message>
        <source>&amp;Redo restore</source>
        <translation>&amp;Ripeti ripristino</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>How the channels are grouped: SAT, User, A-Z, FTA/CAS and, for TV, SD/HD. The chosen group fills Lists.</source>
        <translation>Come sono raggruppati i canali: SAT, Preferiti, A-Z, FTA/CAS e, per la TV, SD/HD. Il gruppo scelto riempie Liste.</translation>
    </message>
    <message>
        <source>The entries of the chosen group, such as its satellites or user lists. The chosen entry fills Channels.</source>
        <translation>Le voci del gruppo scelto, come i satelliti o le liste preferiti. La voce scelta riempie Canali.</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Character set of names without a selector:</source>
        <translation>Set di caratteri dei nomi senza selettore:</translation>
    </message>
    <message>
        <source>User %1</source>
        <extracomment>An unnamed user list; %1 is its number (1 to 10).</extracomment>
        <translation>Preferiti %1</translation>
    </message>
    <message>
        <source>print channel list</source>
        <translation>Stampa lista canali</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The printed channel list&apos;s title: %1 is the category (SAT, User, ...), %2 the entry.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Changes from %1 to the list shown:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Modifiche da %1 alla lista mostrata:</translation>
    </message>
    <message>
        <source>Changes from %1 %2 (%3) to the list shown:</source>
        <extracomment>%1 is the receiver&apos;s address, %2 the date and time of the saved state, %3 what it was (downloaded, sent, unsent changes).</extracomment>
        <translation>Modifiche da %1 %2 (%3) alla lista mostrata:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>A&amp;dd channels from backup…</source>
        <translation>Aggiu&amp;ngi canali da backup…</translation>
    </message>
    <message>
        <source>&amp;Undo add channels</source>
        <translation>&amp;Annulla aggiunta canali</translation>
    </message>
    <message>
        <source>&amp;Redo add channels</source>
        <translation>&amp;Ripeti aggiunta canali</translation>
    </message>
</context>
<context>
    <name>tt::OverwriteDialog</name>
    <message>
        <source>Overwrite</source>
        <extracomment>Window title of the question whether an existing file is replaced by the copy.</extracomment>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Sovrascrivere?</translation>
    </message>
    <message>
        <source>All overwrite</source>
        <extracomment>Choice: every further existing file is overwritten without asking.</extracomment>
        <translation>Sovrascrivi tutti</translation>
    </message>
    <message>
        <source>All skip</source>
        <extracomment>Choice: every further existing file is skipped without asking.</extracomment>
        <translation>Salta tutti</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>tt::PinDialog</name>
    <message>
        <source>Enter PIN</source>
        <translation>Inserisci PIN</translation>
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
        <translation>File:</translation>
    </message>
    <message>
        <source>Total :</source>
        <extracomment>The bar of the whole copy run.</extracomment>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>tt::RenameDialog</name>
    <message>
        <source>Rename</source>
        <extracomment>The title of the dialog that renames a user list.</extracomment>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Nome lista</translation>
    </message>
</context>
<context>
    <name>tt::SatListEditor</name>
    <message>
        <source>edit sat lists</source>
        <translation>Modifica liste satelliti</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Modifica transponder</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Aggiungi transponder</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Elimina transponder</translation>
    </message>
    <message>
        <source>Update transponders…</source>
        <extracomment>Merges a satellites.xml file into the satellite&apos;s transponders.</extracomment>
        <translation>Aggiorna transponder…</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Modifica canale</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Aggiungi canale</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Elimina canale</translation>
    </message>
    <message>
        <source>Satellite :</source>
        <extracomment>Above the list of satellites; the count follows.</extracomment>
        <translation>Satelliti:</translation>
    </message>
    <message>
        <source>Transponder :</source>
        <extracomment>Above the list of transponders; the count follows.</extracomment>
        <translation>Transponder:</translation>
    </message>
    <message>
        <source>Channel :</source>
        <extracomment>Above the list of channels; the count follows.</extracomment>
        <translation>Canali:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>TV or radio</source>
        <translation>TV o radio</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Criptato</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <extracomment>The title of the dialog that chooses a satellites.xml file.</extracomment>
        <translation>Lista transponder</translation>
    </message>
</context>
<context>
    <name>tt::SatelliteDialog</name>
    <message>
        <source>Edit Satellite Info</source>
        <translation>Modifica dati satellite</translation>
    </message>
    <message>
        <source>Satellite Name :</source>
        <translation>Nome satellite:</translation>
    </message>
    <message>
        <source>Position :</source>
        <extracomment>The satellite&apos;s orbital position, in degrees East or West.</extracomment>
        <translation>Posizione:</translation>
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
        <translation>Alimentazione LNB:</translation>
    </message>
    <message>
        <source>Satelite position :</source>
        <extracomment>The position number stored in a DiSEqC motor (1 to 47).</extracomment>
        <translation>Posizione motore:</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>Short for East, after the orbital position.</extracomment>
        <translation>E</translation>
    </message>
    <message>
        <source>W</source>
        <extracomment>Short for West, after the orbital position.</extracomment>
        <translation>O</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Emisfero</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>tt::TransponderDialog</name>
    <message>
        <source>Add Transponder</source>
        <translation>Aggiungi transponder</translation>
    </message>
    <message>
        <source>Edit Transponder Info</source>
        <translation>Modifica dati transponder</translation>
    </message>
    <message>
        <source>Frequency :</source>
        <extracomment>In MHz.</extracomment>
        <translation>Frequenza:</translation>
    </message>
    <message>
        <source>Symbol Rate :</source>
        <extracomment>In kS/s.</extracomment>
        <translation>Symbol rate:</translation>
    </message>
    <message>
        <source>FEC :</source>
        <extracomment>Forward error correction: the delivery system and the code rate.</extracomment>
        <translation>FEC:</translation>
    </message>
    <message>
        <source>Polar :</source>
        <extracomment>Short for polarisation.</extracomment>
        <translation>Polarizzazione:</translation>
    </message>
    <message>
        <source>Pilot :</source>
        <extracomment>The DVB-S2 pilot symbols.</extracomment>
        <translation>Pilot:</translation>
    </message>
    <message>
        <source>Delivery system</source>
        <translation>Sistema di trasmissione</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>tt::TransponderImportDialog</name>
    <message>
        <source>satellites matched:</source>
        <translation>satelliti abbinati:</translation>
    </message>
    <message>
        <source>satellites not in the database:</source>
        <translation>satelliti non presenti nel database:</translation>
    </message>
    <message>
        <source>transponders added:</source>
        <translation>transponder aggiunti:</translation>
    </message>
    <message>
        <source>transponders changed:</source>
        <translation>transponder modificati:</translation>
    </message>
    <message>
        <source>transponders unchanged:</source>
        <translation>transponder invariati:</translation>
    </message>
    <message>
        <source>transponders not in the file:</source>
        <translation>transponder non presenti nel file:</translation>
    </message>
    <message>
        <source>transponders skipped:</source>
        <translation>transponder saltati:</translation>
    </message>
    <message>
        <source>(no satellite)</source>
        <translation>(nessun satellite)</translation>
    </message>
    <message>
        <source>Transponders of %1 from %2:</source>
        <extracomment>%1 is the satellite with its position, %2 the file&apos;s name.</extracomment>
        <translation>Transponder di %1 da %2:</translation>
    </message>
    <message>
        <source>Transponders from %1:</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Transponder da %1:</translation>
    </message>
    <message>
        <source>The new transponders do not fit. &quot;Apply changes only&quot; takes the changed ones; the new ones count as skipped (no room).</source>
        <translation>I nuovi transponder non ci stanno. &quot;Applica solo le modifiche&quot; applica quelli modificati; i nuovi risultano saltati (spazio esaurito).</translation>
    </message>
    <message>
        <source>The file has no satellite at %1.</source>
        <extracomment>%1 is an orbital position such as 19.2E.</extracomment>
        <translation>Il file non contiene satelliti a %1.</translation>
    </message>
    <message>
        <source>Transponder changes</source>
        <translation>Modifiche ai transponder</translation>
    </message>
    <message>
        <source>Satellite / change</source>
        <translation>Satellite / modifica</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>%n aggiunto</numerusform>
            <numerusform>%n aggiunti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n modificato</numerusform>
            <numerusform>%n modificati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not in the file</source>
        <translation>
            <numerusform>%n non presente nel file</numerusform>
            <numerusform>%n non presenti nel file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n saltato</numerusform>
            <numerusform>%n saltati</numerusform>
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
        <translation>aggiunto</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>a transponder</comment>
        <translation>modificato</translation>
    </message>
    <message>
        <source>skipped</source>
        <comment>a transponder</comment>
        <translation>saltato</translation>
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
        <translation>non presente nel file</translation>
    </message>
    <message>
        <source>Apply changes only</source>
        <extracomment>A button: changes the transponders as the review shows.</extracomment>
        <translation>Applica solo le modifiche</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>tt::UserListsEditorWindow</name>
    <message>
        <source>edit user lists</source>
        <translation>Modifica liste preferiti</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>A button: renames the user list shown.</extracomment>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: saves the user lists and closes the window.</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>Lista preferiti</translation>
    </message>
    <message>
        <source>Channels from</source>
        <translation>Canali da</translation>
    </message>
    <message>
        <source>User list channels</source>
        <translation>Canali della lista preferiti</translation>
    </message>
    <message>
        <source>Channels to add</source>
        <translation>Canali da aggiungere</translation>
    </message>
    <message>
        <source>Add to list</source>
        <translation>Aggiungi alla lista</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Rimuovi dalla lista</translation>
    </message>
    <message>
        <source>Add the selected channels to the list (or drag them onto it)</source>
        <translation>Aggiungi alla lista i canali selezionati (o trascinali sulla lista)</translation>
    </message>
    <message>
        <source>Remove the selected entries from the list</source>
        <translation>Rimuovi dalla lista le voci selezionate</translation>
    </message>
</context>
</TS>
