<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>BackupFileChooser</name>
    <message>
        <source>Channel Backup File</source>
        <translation>Plik kopii zapasowej kanałów</translation>
    </message>
    <message>
        <source>Channel Backup File(*.ech)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.ech)&quot; as it is.</extracomment>
        <translation>Plik kopii zapasowej kanałów (*.ech)</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <translation>Lista transponderów</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Lista kanałów</translation>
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
        <translation>Wszystkie</translation>
    </message>
</context>
<context>
    <name>ChannelAddition</name>
    <message>
        <source>no transponder in that list</source>
        <translation>brak transpondera w tamtej liście</translation>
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
        <translation>kodowany</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>zablokowany</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nowy</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Kodowany</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zablokowany</translation>
    </message>
</context>
<context>
    <name>ChannelListPages</name>
    <message>
        <source>No.</source>
        <extracomment>Column heading: the channel&apos;s number.</extracomment>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Column heading: TV or radio, SD or HD.</extracomment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Lock</source>
        <extracomment>Column heading (noun): the channel&apos;s parental lock.</extracomment>
        <translation>Blokada</translation>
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
        <translation>Odblokowany</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zablokowany</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Uniwersalny</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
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
        <translation>Pionowa (14V)</translation>
    </message>
    <message>
        <source>Horizontal(18V)</source>
        <translation>Pozioma (18V)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowa</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Pozioma</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
</context>
<context>
    <name>DiffReport</name>
    <message numerus="yes">
        <source>channels added: %n</source>
        <extracomment>A count of the compare of two databases; the same plural rules for all ten.</extracomment>
        <translation>
            <numerusform>Dodane kanały: %n</numerusform>
            <numerusform>Dodane kanały: %n</numerusform>
            <numerusform>Dodane kanały: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels removed: %n</source>
        <translation>
            <numerusform>Usunięte kanały: %n</numerusform>
            <numerusform>Usunięte kanały: %n</numerusform>
            <numerusform>Usunięte kanały: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels moved: %n</source>
        <translation>
            <numerusform>Przeniesione kanały: %n</numerusform>
            <numerusform>Przeniesione kanały: %n</numerusform>
            <numerusform>Przeniesione kanały: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels renamed: %n</source>
        <translation>
            <numerusform>Kanały o zmienionej nazwie: %n</numerusform>
            <numerusform>Kanały o zmienionej nazwie: %n</numerusform>
            <numerusform>Kanały o zmienionej nazwie: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels changed: %n</source>
        <extracomment>Channels with another PID, service id, CA mask, type, lock or transponder.</extracomment>
        <translation>
            <numerusform>Zmienione kanały: %n</numerusform>
            <numerusform>Zmienione kanały: %n</numerusform>
            <numerusform>Zmienione kanały: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders added: %n</source>
        <translation>
            <numerusform>Dodane transpondery: %n</numerusform>
            <numerusform>Dodane transpondery: %n</numerusform>
            <numerusform>Dodane transpondery: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders removed: %n</source>
        <translation>
            <numerusform>Usunięte transpondery: %n</numerusform>
            <numerusform>Usunięte transpondery: %n</numerusform>
            <numerusform>Usunięte transpondery: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders changed: %n</source>
        <translation>
            <numerusform>Zmienione transpondery: %n</numerusform>
            <numerusform>Zmienione transpondery: %n</numerusform>
            <numerusform>Zmienione transpondery: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>satellites changed: %n</source>
        <translation>
            <numerusform>Zmienione satelity: %n</numerusform>
            <numerusform>Zmienione satelity: %n</numerusform>
            <numerusform>Zmienione satelity: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>user lists changed: %n</source>
        <extracomment>User lists are the favourites lists 1 to 10.</extracomment>
        <translation>
            <numerusform>Zmienione listy ulubionych: %n</numerusform>
            <numerusform>Zmienione listy ulubionych: %n</numerusform>
            <numerusform>Zmienione listy ulubionych: %n</numerusform>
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
        <translation>&gt; %1: numer TV %2 -&gt; %3</translation>
    </message>
    <message>
        <source>&gt; %1: radio %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 its radio channel number before, %3 after.</extracomment>
        <translation>&gt; %1: numer radiowy %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %2: name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>%1 the channel&apos;s name before, %2 its name now (which also leads the line).</extracomment>
        <translation>~ %2: nazwa „%1” -&gt; „%2”</translation>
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
        <translation>~ %1: PID wideo %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: audio_pid %2 -&gt; %3</source>
        <translation>~ %1: PID audio %2 -&gt; %3</translation>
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
        <translation>~ %1: typ usługi %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: lock %2 -&gt; %3</source>
        <extracomment>The parental lock as its number: 0 unlocked, 1 locked.</extracomment>
        <translation>~ %1: blokada %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: transponder %2 %3 -&gt; %4 %5</source>
        <extracomment>%1 channel name; %2 %3 the orbital position and frequency/polarisation of its transponder before, %4 %5 after (&quot;19.2E 10729/V -&gt; 13.0E 11034/V&quot;).</extracomment>
        <translation>~ %1: transponder %2 %3 -&gt; %4 %5</translation>
    </message>
    <message>
        <source>= list %1: %2</source>
        <extracomment>%1 the user (favourites) list&apos;s number, %2 what changed in it.</extracomment>
        <translation>= lista ulubionych %1: %2</translation>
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
        <translation>~ %1 %2: częstotliwość %3 -&gt; %4</translation>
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
        <translation>+ satelita %1 (%2)</translation>
    </message>
    <message>
        <source>- satellite %1 (%2)</source>
        <extracomment>%1 satellite name, %2 its orbital position.</extracomment>
        <translation>- satelita %1 (%2)</translation>
    </message>
    <message>
        <source>~ satellite %1 (%2): %3</source>
        <extracomment>%1 satellite name, %2 its orbital position, %3 what changed in it.</extracomment>
        <translation>~ satelita %1 (%2): %3</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>What changed in a user list or satellite: its name, %1 before, %2 after.</extracomment>
        <translation>nazwa „%1” -&gt; „%2”</translation>
    </message>
    <message>
        <source>TV part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s TV channels: %1 entries before, %2 after.</extracomment>
        <translation>wpisy części TV: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>radio part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s radio channels: %1 entries before, %2 after.</extracomment>
        <translation>wpisy części radiowej: %1 -&gt; %2</translation>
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
        <translation>pozycja silnika %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list: &quot;channels added: 3, channels moved: 5&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No changes.</source>
        <translation>Brak zmian.</translation>
    </message>
</context>
<context>
    <name>DuplicatesDialog</name>
    <message>
        <source>none</source>
        <extracomment>In the User lists column: the copy is in no user list.</extracomment>
        <translation>brak</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>FileBrowser</name>
    <message>
        <source>Disk %1</source>
        <extracomment>%1 is the disk&apos;s number, for a partition with &quot;-&quot; and the partition&apos;s number (&quot;1-2&quot;).</extracomment>
        <translation>Dysk %1</translation>
    </message>
    <message>
        <source>%1 Folder, %2 Files, %3</source>
        <extracomment>The line under a pane: %1 folders, %2 files, %3 the files&apos; total size.</extracomment>
        <translation>Foldery: %1, pliki: %2, %3</translation>
    </message>
    <message>
        <source>Free Space : %1</source>
        <extracomment>%1 is the free space of the pane&apos;s disk (&quot;1.5 GB&quot;).</extracomment>
        <translation>Wolne miejsce: %1</translation>
    </message>
    <message>
        <source>Free Space : unknown</source>
        <translation>Wolne miejsce: nieznane</translation>
    </message>
</context>
<context>
    <name>FindField</name>
    <message>
        <source>Find channel</source>
        <translation>Szukaj kanału</translation>
    </message>
    <message>
        <source>Clear find field</source>
        <translation>Wyczyść pole wyszukiwania</translation>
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
        <translation>Domyślny systemowy</translation>
    </message>
    <message>
        <source>Language of the windows:</source>
        <translation>Język okien:</translation>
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
        <translation>Ulubione</translation>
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
        <translation>Nowe</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>others</source>
        <extracomment>A-Z entry: names that start with no letter.</extracomment>
        <translation>inne</translation>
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
        <translation>%2 – maks. %1!</translation>
    </message>
    <message>
        <source>No channel name!</source>
        <translation>Brak nazwy kanału!</translation>
    </message>
    <message>
        <source>Max. no. of characters</source>
        <translation>Maks. liczba znaków</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Nazwa już istnieje!</translation>
    </message>
    <message>
        <source>Service ID range</source>
        <translation>Zakres Service ID</translation>
    </message>
    <message>
        <source>PMT PID range</source>
        <translation>Zakres PMT PID</translation>
    </message>
    <message>
        <source>Video PID range</source>
        <translation>Zakres PID wideo</translation>
    </message>
    <message>
        <source>Audio PID range</source>
        <translation>Zakres PID audio</translation>
    </message>
    <message>
        <source>PCR PID range</source>
        <translation>Zakres PCR PID</translation>
    </message>
    <message>
        <source>Max. no. of transponders reached!</source>
        <translation>Osiągnięto maks. liczbę transponderów!</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Add transponder.</source>
        <extracomment>Shown after a transponder was added: a result (&quot;Transponder added.&quot;), not an instruction.</extracomment>
        <translation>Dodano transponder.</translation>
    </message>
    <message>
        <source>Delete transponder and channels?</source>
        <translation>Usunąć transponder i kanały?</translation>
    </message>
    <message>
        <source>Max. no. of channels in a list reached!</source>
        <translation>Osiągnięto maks. liczbę kanałów na liście!</translation>
    </message>
    <message>
        <source>Add channel.</source>
        <extracomment>Shown after a channel was added: a result (&quot;Channel added.&quot;), not an instruction.</extracomment>
        <translation>Dodano kanał.</translation>
    </message>
    <message>
        <source>Delete channel?</source>
        <translation>Usunąć kanał?</translation>
    </message>
    <message>
        <source>No satellite name!</source>
        <translation>Brak nazwy satelity!</translation>
    </message>
    <message>
        <source>Position range</source>
        <translation>Zakres pozycji</translation>
    </message>
    <message>
        <source>No LNB frequency!</source>
        <translation>Brak częstotliwości LNB!</translation>
    </message>
    <message>
        <source>LNB range</source>
        <translation>Zakres LNB</translation>
    </message>
    <message>
        <source>Invalid position no.</source>
        <translation>Nieprawidłowy numer pozycji</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Zakres</translation>
    </message>
    <message>
        <source>Position already exists!</source>
        <translation>Pozycja już istnieje!</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>Zakres częstotliwości</translation>
    </message>
    <message>
        <source>Symbol rate range</source>
        <translation>Zakres symbol rate</translation>
    </message>
    <message>
        <source>Select FEC!</source>
        <translation>Wybierz FEC!</translation>
    </message>
    <message>
        <source>Select Polarization!</source>
        <translation>Wybierz polaryzację!</translation>
    </message>
    <message>
        <source>Select Pilot!</source>
        <translation>Wybierz pilot!</translation>
    </message>
    <message>
        <source>Transponder already exists!</source>
        <translation>Transponder już istnieje!</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>Kanały TV</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>Kanały radiowe</translation>
    </message>
    <message>
        <source>Delete channels?</source>
        <translation>Usunąć kanały?</translation>
    </message>
    <message>
        <source>Wrong PIN!</source>
        <translation>Błędny PIN!</translation>
    </message>
    <message>
        <source>Connection failed!</source>
        <translation>Błąd połączenia!</translation>
    </message>
    <message>
        <source>Server disconnected!</source>
        <translation>Serwer rozłączony!</translation>
    </message>
    <message>
        <source>USB memory connect error!</source>
        <translation>Błąd połączenia z pamięcią USB!</translation>
    </message>
    <message>
        <source>File write error!</source>
        <translation>Błąd zapisu pliku!</translation>
    </message>
    <message>
        <source>USB memory info error!</source>
        <translation>Błąd informacji o pamięci USB!</translation>
    </message>
    <message>
        <source>Data error!</source>
        <translation>Błąd danych!</translation>
    </message>
    <message>
        <source>USB memory free space error!</source>
        <translation>Błąd odczytu wolnego miejsca pamięci USB!</translation>
    </message>
    <message>
        <source>Version not matching!</source>
        <translation>Niezgodna wersja!</translation>
    </message>
    <message>
        <source>Channel data do not exist!</source>
        <translation>Brak danych kanałów!</translation>
    </message>
    <message>
        <source>File read error!</source>
        <translation>Błąd odczytu pliku!</translation>
    </message>
    <message>
        <source>Update STB first!</source>
        <translation>Najpierw zaktualizuj STB!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Błąd!</translation>
    </message>
    <message>
        <source>Install VLC!</source>
        <translation>Zainstaluj VLC!</translation>
    </message>
    <message>
        <source>Exit program?</source>
        <translation>Zakończyć program?</translation>
    </message>
    <message>
        <source>Update STB?</source>
        <translation>Zaktualizować STB?</translation>
    </message>
    <message>
        <source>Update error!</source>
        <translation>Błąd aktualizacji!</translation>
    </message>
    <message>
        <source>Update STB</source>
        <extracomment>Shown after a successful update: a result (&quot;STB updated&quot;), not the menu command.</extracomment>
        <translation>Zaktualizowano STB</translation>
    </message>
    <message>
        <source>File open error!</source>
        <translation>Błąd otwarcia pliku!</translation>
    </message>
    <message>
        <source>Data exported!</source>
        <translation>Dane wyeksportowane!</translation>
    </message>
    <message>
        <source>Channel number range</source>
        <translation>Zakres numeru kanału</translation>
    </message>
    <message>
        <source>Insert new name.</source>
        <translation>Wpisz nową nazwę.</translation>
    </message>
    <message>
        <source>No usb memory connected!</source>
        <translation>Brak podłączonej pamięci USB!</translation>
    </message>
    <message>
        <source>Select file!</source>
        <translation>Wybierz plik!</translation>
    </message>
    <message>
        <source>Disk full!</source>
        <translation>Dysk pełny!</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>Anulować?</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Zastąpić plik?</translation>
    </message>
    <message>
        <source>File not exist!</source>
        <translation>Plik nie istnieje!</translation>
    </message>
    <message>
        <source>File overwrite error!</source>
        <translation>Błąd zastępowania pliku!</translation>
    </message>
    <message>
        <source>Send error!</source>
        <translation>Błąd wysyłania!</translation>
    </message>
    <message>
        <source>Recv error!</source>
        <translation>Błąd odbioru!</translation>
    </message>
    <message>
        <source>Delete directory and files?</source>
        <translation>Usunąć katalog i pliki?</translation>
    </message>
    <message>
        <source>Directory delete failed!</source>
        <translation>Nie udało się usunąć katalogu!</translation>
    </message>
    <message>
        <source>File delete failed!</source>
        <translation>Nie udało się usunąć pliku!</translation>
    </message>
    <message>
        <source>Character not supported!</source>
        <translation>Nieobsługiwany znak!</translation>
    </message>
    <message>
        <source>XML error!</source>
        <translation>Błąd XML!</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>Nie znaleziono duplikatów.</translation>
    </message>
    <message>
        <source>Name not supported!</source>
        <translation>Nieobsługiwana nazwa!</translation>
    </message>
    <message>
        <source>Names left out!</source>
        <translation>Pominięto nazwy!</translation>
    </message>
    <message>
        <source>Free space unknown!</source>
        <translation>Wolne miejsce nieznane!</translation>
    </message>
    <message>
        <source>Files not copied!</source>
        <translation>Pliki nie zostały skopiowane!</translation>
    </message>
    <message>
        <source>Player not started!</source>
        <translation>Nie uruchomiono odtwarzacza!</translation>
    </message>
    <message>
        <source>History not saved!</source>
        <translation>Historia nie została zapisana!</translation>
    </message>
    <message>
        <source>Receiver differs!</source>
        <extracomment>After an update the receiver was read back: the data it holds differ from what was sent.</extracomment>
        <translation>Dane w odbiorniku się różnią!</translation>
    </message>
    <message>
        <source>%1 needed, %2 free</source>
        <extracomment>%1 is the size of the files to copy, %2 the free space on the other side (&quot;1.5 GB&quot;).</extracomment>
        <translation>Potrzeba %1, wolne %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>After a list of files: %1 more were not listed.</extracomment>
        <translation>i jeszcze %1</translation>
    </message>
    <message>
        <source>Characters that cannot be sent: %1</source>
        <extracomment>%1 lists the characters of a file name, control characters as &quot;0x0A&quot;.</extracomment>
        <translation>Znaki, których nie można wysłać: %1</translation>
    </message>
    <message>
        <source>%1 MB/s · %2 left</source>
        <extracomment>A copy&apos;s speed: %1 megabytes per second, %2 the time still needed (&quot;3:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 MB/s · pozostało %2</translation>
    </message>
    <message>
        <source>The receiver shows a line feed, tab or other control character of this name as &quot;?&quot;, so the file cannot be asked for by its name.</source>
        <translation>Odbiornik pokazuje znak nowej linii, tabulator lub inny znak sterujący tej nazwy jako „?”, więc nie można zażądać pliku po nazwie.</translation>
    </message>
    <message>
        <source>Copy anyway?</source>
        <translation>Skopiować mimo to?</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A message line &quot;label : value&quot;, with the colon as the language writes it after a label (&quot;%1: %2&quot; where no space goes before a colon).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Max. no. of satellites reached!</source>
        <translation>Osiągnięto maks. liczbę satelitów!</translation>
    </message>
    <message>
        <source>Delete this history entry?</source>
        <translation>Usunąć ten wpis historii?</translation>
    </message>
    <message>
        <source>%1, downloaded from %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1, pobrane z %2</translation>
    </message>
    <message>
        <source>%1, sent to %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1, wysłane do %2</translation>
    </message>
    <message>
        <source>%1, unsent changes of %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address or &quot;imported&quot;.</extracomment>
        <translation>%1, niewysłane zmiany z %2</translation>
    </message>
    <message>
        <source>It is the newest state downloaded from this receiver.</source>
        <translation>To najnowszy stan pobrany z tego odbiornika.</translation>
    </message>
    <message>
        <source>It is the newest state sent to this receiver.</source>
        <translation>To najnowszy stan wysłany do tego odbiornika.</translation>
    </message>
    <message>
        <source>Among them is the newest state downloaded from or sent to a receiver.</source>
        <translation>Wśród nich jest najnowszy stan pobrany z odbiornika lub wysłany do niego.</translation>
    </message>
    <message>
        <source>History entry changed!</source>
        <translation>Wpis historii się zmienił!</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied:</source>
        <translation>
            <numerusform>Nie skopiowano %n pliku:</numerusform>
            <numerusform>Nie skopiowano %n plików:</numerusform>
            <numerusform>Nie skopiowano %n plików:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) of the listing cannot be files and were left out:</source>
        <translation>
            <numerusform>%n nazwa z listingu nie może być plikiem i została pominięta:</numerusform>
            <numerusform>%n nazwy z listingu nie mogą być plikami i zostały pominięte:</numerusform>
            <numerusform>%n nazw z listingu nie może być plikami i zostało pominiętych:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n byte(s) differ</source>
        <extracomment>After a checked update, per file of the receiver&apos;s database: %1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%1: różni się %n bajt</numerusform>
            <numerusform>%1: różnią się %n bajty</numerusform>
            <numerusform>%1: różni się %n bajtów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n history entries?</source>
        <extracomment>Asked before deleting several history entries (2 or more).</extracomment>
        <translation>
            <numerusform>Usunąć %n wpis historii?</numerusform>
            <numerusform>Usunąć %n wpisy historii?</numerusform>
            <numerusform>Usunąć %n wpisów historii?</numerusform>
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
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
</context>
<context>
    <name>ReceiverHistory</name>
    <message>
        <source>downloaded</source>
        <translation>pobrane</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>wysłane</translation>
    </message>
    <message>
        <source>unsent</source>
        <translation>niewysłane</translation>
    </message>
    <message>
        <source>unsent changes</source>
        <translation>niewysłane zmiany</translation>
    </message>
    <message>
        <source>satellites added or removed</source>
        <translation>dodano lub usunięto satelity</translation>
    </message>
    <message>
        <source>no changes</source>
        <translation>brak zmian</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>uszkodzony</translation>
    </message>
    <message>
        <source>not the size of a backup file</source>
        <translation>nie ma rozmiaru pliku kopii zapasowej</translation>
    </message>
    <message>
        <source>not a backup file</source>
        <translation>nie jest plikiem kopii zapasowej</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nie można odczytać</translation>
    </message>
    <message>
        <source>differs in bytes only</source>
        <translation>różni się tylko bajtami</translation>
    </message>
</context>
<context>
    <name>ReportWidgets</name>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>kodowany</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>zablokowany</translation>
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
            <numerusform>%n bajt</numerusform>
            <numerusform>%n bajty</numerusform>
            <numerusform>%n bajtów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <source>%1: not supported by this receiver</source>
        <extracomment>%1 is a modulation or a delivery system with its code rate, such as &quot;DVB-S2 8PSK 9/10&quot;.</extracomment>
        <translation>%1: nieobsługiwane przez ten odbiornik</translation>
    </message>
    <message>
        <source>no frequency</source>
        <translation>brak częstotliwości</translation>
    </message>
    <message>
        <source>no symbol rate</source>
        <translation>brak symbol rate</translation>
    </message>
    <message>
        <source>no polarization</source>
        <translation>brak polaryzacji</translation>
    </message>
    <message>
        <source>a value that is not a number</source>
        <translation>wartość, która nie jest liczbą</translation>
    </message>
    <message>
        <source>polarization %1: not a known polarization</source>
        <translation>polaryzacja %1: nieznana polaryzacja</translation>
    </message>
    <message>
        <source>system %1: not supported by this receiver</source>
        <translation>system %1: nieobsługiwany przez ten odbiornik</translation>
    </message>
    <message>
        <source>modulation %1: not a known modulation</source>
        <translation>modulacja %1: nieznana modulacja</translation>
    </message>
    <message>
        <source>DVB-S2 with FEC auto: not supported by this receiver</source>
        <translation>DVB-S2 z FEC auto: nieobsługiwane przez ten odbiornik</translation>
    </message>
    <message>
        <source>fec_inner %1: not a known FEC</source>
        <translation>fec_inner %1: nieznany FEC</translation>
    </message>
    <message>
        <source>frequency %1 MHz: below 1000</source>
        <translation>częstotliwość %1 MHz: poniżej 1000</translation>
    </message>
    <message>
        <source>frequency %1 MHz: above 65535</source>
        <translation>częstotliwość %1 MHz: powyżej 65535</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: below 1000</source>
        <translation>symbol rate %1 kS/s: poniżej 1000</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: above 65535</source>
        <translation>symbol rate %1 kS/s: powyżej 65535</translation>
    </message>
    <message>
        <source>not receivable with this LNB</source>
        <translation>nie do odebrania z tym LNB</translation>
    </message>
    <message>
        <source>repeats an earlier transponder of the file</source>
        <translation>powtarza wcześniejszy transponder z pliku</translation>
    </message>
    <message>
        <source>no room</source>
        <translation>brak miejsca</translation>
    </message>
    <message>
        <source>left out: changes only</source>
        <translation>pominięty: tylko zmiany</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Receiver verified</source>
        <translation>Odbiornik sprawdzony</translation>
    </message>
    <message>
        <source>Could not verify</source>
        <translation>Nie udało się sprawdzić</translation>
    </message>
</context>
<context>
    <name>tt::AddChannelsDialog</name>
    <message>
        <source>Channels of %1 that the list shown lacks:</source>
        <extracomment>%1 names the backup file or the history entry.</extracomment>
        <translation>Kanały z %1, których brakuje na wyświetlanej liście:</translation>
    </message>
    <message>
        <source>Missing:</source>
        <extracomment>Counts above the list: channels missing, ticked, and how many of the ticked fit.</extracomment>
        <translation>Brakuje:</translation>
    </message>
    <message>
        <source>Ticked:</source>
        <translation>Zaznaczone:</translation>
    </message>
    <message>
        <source>Fit:</source>
        <translation>Zmieści się:</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Szukaj:</translation>
    </message>
    <message>
        <source>Name, satellite or transponder</source>
        <translation>Nazwa, satelita lub transponder</translation>
    </message>
    <message>
        <source>Tick &amp;all</source>
        <translation>Zaznacz &amp;wszystkie</translation>
    </message>
    <message>
        <source>Tick &amp;none</source>
        <translation>&amp;Odznacz wszystkie</translation>
    </message>
    <message>
        <source>Missing channels</source>
        <translation>Brakujące kanały</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>Listy ulubionych</translation>
    </message>
    <message>
        <source>Cannot be added</source>
        <translation>Nie można dodać</translation>
    </message>
    <message>
        <source>Also put them in their &amp;user lists</source>
        <translation>Umieść je też na ich &amp;listach ulubionych</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>dopasowane po service ID:</translation>
    </message>
    <message>
        <source>matched by name:</source>
        <translation>dopasowane po nazwie:</translation>
    </message>
    <message>
        <source>not in the reference:</source>
        <translation>brak we wzorcu:</translation>
    </message>
    <message>
        <source>reference channels not found:</source>
        <translation>nie znaleziono kanałów wzorca:</translation>
    </message>
    <message>
        <source>The channel list matched against %1:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Lista kanałów dopasowana do %1:</translation>
    </message>
    <message>
        <source>&amp;Not in the reference (they go to the end):</source>
        <translation>&amp;Brak we wzorcu (trafiają na koniec):</translation>
    </message>
    <message>
        <source>Reference channels not &amp;found:</source>
        <translation>&amp;Nie znaleziono kanałów wzorca:</translation>
    </message>
    <message>
        <source>Also take the user lists and their names</source>
        <translation>Przejmij także listy ulubionych i ich nazwy</translation>
    </message>
</context>
<context>
    <name>tt::BusyWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>tt::ChangesDialog</name>
    <message>
        <source>Changes</source>
        <translation>Zmiany</translation>
    </message>
</context>
<context>
    <name>tt::ChangesQuestion</name>
    <message>
        <source>Changes</source>
        <translation>Zmiany</translation>
    </message>
    <message>
        <source>Hide changes</source>
        <translation>Ukryj zmiany</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Pokaż zmiany</translation>
    </message>
</context>
<context>
    <name>tt::ChannelDialog</name>
    <message>
        <source>Add Channel</source>
        <translation>Dodaj kanał</translation>
    </message>
    <message>
        <source>Edit Channel Info</source>
        <translation>Edycja danych kanału</translation>
    </message>
    <message>
        <source>Channel name :</source>
        <translation>Nazwa kanału:</translation>
    </message>
    <message>
        <source>Channel type :</source>
        <translation>Typ kanału:</translation>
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
        <translation>PID wideo:</translation>
    </message>
    <message>
        <source>Audio PID :</source>
        <translation>PID audio:</translation>
    </message>
    <message>
        <source>PCR PID :</source>
        <extracomment>PID: the packet identifier of the programme clock reference.</extracomment>
        <translation>PCR PID:</translation>
    </message>
    <message>
        <source>Lock :</source>
        <extracomment>A noun: whether the channel is locked behind the PIN.</extracomment>
        <translation>Blokada:</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>tt::ChannelNumberDialog</name>
    <message>
        <source>channel number display</source>
        <translation>Wyświetlanie numerów kanałów</translation>
    </message>
    <message>
        <source>channel number display : </source>
        <translation>Wyświetlanie numerów kanałów: </translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>tt::ConnectDialog</name>
    <message>
        <source>Connect</source>
        <comment>title</comment>
        <extracomment>Window title of the dialog that asks for the receiver&apos;s address.</extracomment>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>IP Address :</source>
        <translation>Adres IP:</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>button</comment>
        <extracomment>Button: connect to the receiver.</extracomment>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>tt::DeleteDirectoryWindow</name>
    <message>
        <source>Delete directory...</source>
        <translation>Usuwanie katalogu...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Usuwanie...</translation>
    </message>
</context>
<context>
    <name>tt::DiskSelectDialog</name>
    <message>
        <source>Disk</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; names.</extracomment>
        <translation>Dysk</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; sizes.</extracomment>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Select Disk</source>
        <translation>Wybierz dysk</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Dyski</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>Button: mounts the selected disk.</extracomment>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button: closes the window without choosing a disk.</extracomment>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>tt::DuplicatesDialog</name>
    <message>
        <source>Duplicate channels</source>
        <translation>Zduplikowane kanały</translation>
    </message>
    <message>
        <source>Channel (satellite, transponder, service id)</source>
        <translation>Kanał (satelita, transponder, service ID)</translation>
    </message>
    <message>
        <source>Number</source>
        <comment>column</comment>
        <extracomment>The channel&apos;s number in the list.</extracomment>
        <translation>Numer</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>Listy ulubionych</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>Usuń duplikaty</translation>
    </message>
    <message>
        <source>%1; %2, the copy ticked in each group kept:</source>
        <extracomment>The heading of the duplicates: %1 how many channels have copies (&quot;3 channels with duplicates&quot;), %2 how many copies would go (&quot;4 copies would be deleted&quot;).</extracomment>
        <translation>%1; %2, zaznaczona kopia w każdej grupie zostanie zachowana:</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) with duplicates</source>
        <translation>
            <numerusform>%n kanał z duplikatami</numerusform>
            <numerusform>%n kanały z duplikatami</numerusform>
            <numerusform>%n kanałów z duplikatami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copy(ies) would be deleted</source>
        <translation>
            <numerusform>%n kopia zostałaby usunięta</numerusform>
            <numerusform>%n kopie zostałyby usunięte</numerusform>
            <numerusform>%n kopii zostałoby usuniętych</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::FileBrowserWindow</name>
    <message>
        <source>folder</source>
        <extracomment>What a screen reader says of the folder image in a row of the file browser.</extracomment>
        <translation>folder</translation>
    </message>
    <message>
        <source>File</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; names.</extracomment>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; sizes.</extracomment>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a disk&apos;s label (&quot;Disk 1-2&quot;), %2 its size (&quot;64 MB&quot;).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Przeglądarka plików</translation>
    </message>
    <message>
        <source>PC</source>
        <extracomment>The button that chooses the folder on the PC shown in the left pane.</extracomment>
        <translation>PC</translation>
    </message>
    <message>
        <source>Choose the PC folder</source>
        <translation>Wybierz folder na PC</translation>
    </message>
    <message>
        <source>Choose PC folder</source>
        <translation>Wybierz folder PC</translation>
    </message>
    <message>
        <source>PC folder</source>
        <translation>Folder PC</translation>
    </message>
    <message>
        <source>STB folder</source>
        <extracomment>STB: the satellite receiver.</extracomment>
        <translation>Folder STB</translation>
    </message>
    <message>
        <source>Receiver disk</source>
        <translation>Dysk odbiornika</translation>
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
        <translation>Kopiuj zaznaczone wiersze z STB do PC</translation>
    </message>
    <message>
        <source>Copy the selected rows from the PC to the STB</source>
        <translation>Kopiuj zaznaczone wiersze z PC do STB</translation>
    </message>
    <message>
        <source>Copy to PC</source>
        <translation>Kopiuj do PC</translation>
    </message>
    <message>
        <source>Copy to STB</source>
        <translation>Kopiuj do STB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>List both folders again (F5)</source>
        <translation>Odśwież oba foldery (F5)</translation>
    </message>
    <message>
        <source>Playing %1…</source>
        <extracomment>%1 is the name of the file being played.</extracomment>
        <translation>Odtwarzanie %1…</translation>
    </message>
    <message>
        <source>Playing… (the receiver is busy)</source>
        <translation>Odtwarzanie… (odbiornik jest zajęty)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nowa nazwa:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nazwa folderu:</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>name of a new folder</comment>
        <extracomment>The name a new folder is offered with.</extracomment>
        <translation>Nowy folder</translation>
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
            <numerusform>%n folder</numerusform>
            <numerusform>%n foldery</numerusform>
            <numerusform>%n folderów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Files</source>
        <comment>pane summary</comment>
        <translation>
            <numerusform>%n plik</numerusform>
            <numerusform>%n pliki</numerusform>
            <numerusform>%n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>What a screen reader says of a file&apos;s row in its first column.</extracomment>
        <translation>plik</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>column</comment>
        <extracomment>Column title of the images that tell folders from files (narrow: keep it short).</extracomment>
        <translation>Rodzaj</translation>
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
        <translation>Kopiuj do &amp;STB</translation>
    </message>
    <message>
        <source>Copy to &amp;PC</source>
        <extracomment>Popup entry; the letter after &amp; is underlined and chooses it.</extracomment>
        <translation>Kopiuj do &amp;PC</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>Popup entry: deletes the selected rows; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <extracomment>Popup entry: renames the selected row; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Zmień nazwę</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <extracomment>Popup entry: plays the selected recording with the player; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Odtwórz</translation>
    </message>
    <message>
        <source>&amp;New folder</source>
        <comment>popup entry</comment>
        <extracomment>Popup entry: makes a folder; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Nowy folder</translation>
    </message>
    <message>
        <source>PC files, %1</source>
        <extracomment>A screen reader&apos;s name of the left pane: %1 is the PC folder it shows.</extracomment>
        <translation>Pliki PC, %1</translation>
    </message>
    <message>
        <source>STB files, %1</source>
        <extracomment>A screen reader&apos;s name of the right pane: %1 is the STB folder it shows (&quot;/Movies&quot;).</extracomment>
        <translation>Pliki STB, %1</translation>
    </message>
    <message>
        <source>Copying to PC</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>Kopiowanie do PC</translation>
    </message>
    <message>
        <source>Copying to STB</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>Kopiowanie do STB</translation>
    </message>
    <message>
        <source>Deleting</source>
        <extracomment>The busy window&apos;s name while rows are deleted on the STB, for a screen reader.</extracomment>
        <translation>Usuwanie</translation>
    </message>
    <message>
        <source>Delete file %1?</source>
        <extracomment>The delete question for one file; %1 is its name in quotes.</extracomment>
        <translation>Usunąć plik %1?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many files (&quot;3 files&quot;).</extracomment>
        <translation>
            <numerusform>%n plik</numerusform>
            <numerusform>%n pliki</numerusform>
            <numerusform>%n plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many folders (&quot;1 folder&quot;).</extracomment>
        <translation>
            <numerusform>%n folder</numerusform>
            <numerusform>%n foldery</numerusform>
            <numerusform>%n folderów</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>The delete question for files only; %1 is how many (&quot;3 files&quot;).</extracomment>
        <translation>Usunąć %1?</translation>
    </message>
    <message>
        <source>Delete %1 and %2?</source>
        <extracomment>The delete question for files and folders: %1 how many files, %2 how many folders.</extracomment>
        <translation>Usunąć %1 i %2?</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a row&apos;s new name.</extracomment>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a new folder&apos;s name.</extracomment>
        <translation>Nowy folder</translation>
    </message>
</context>
<context>
    <name>tt::HistoryDialog</name>
    <message>
        <source>States of the receivers, newest first:</source>
        <translation>Stany odbiorników, od najnowszych:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Odbiornik</translation>
    </message>
    <message>
        <source>What</source>
        <extracomment>What a saved state is: downloaded, sent or unsent changes.</extracomment>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondery</translation>
    </message>
    <message>
        <source>Changes from the entry before</source>
        <translation>Zmiany względem poprzedniego wpisu</translation>
    </message>
    <message>
        <source>Compare with current</source>
        <translation>Porównaj z bieżącym</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Eksportuj…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Add channels from this entry…</source>
        <translation>Dodaj kanały z tego wpisu…</translation>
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
            <numerusform>%1 (%n bajtów)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::Ipv4Edit</name>
    <message>
        <source>Address part %1 of 4</source>
        <extracomment>%1 is the part&apos;s place in the address (1 to 4).</extracomment>
        <translation>Część adresu %1 z 4</translation>
    </message>
</context>
<context>
    <name>tt::MainWindow</name>
    <message>
        <source>TV Channels</source>
        <translation>Kanały TV</translation>
    </message>
    <message>
        <source>Radio Channels</source>
        <translation>Kanały radiowe</translation>
    </message>
    <message>
        <source>&amp;connect to STB</source>
        <translation>&amp;Połącz z STB</translation>
    </message>
    <message>
        <source>&amp;update STB</source>
        <translation>&amp;Aktualizuj STB</translation>
    </message>
    <message>
        <source>&amp;export data</source>
        <translation>&amp;Eksportuj dane</translation>
    </message>
    <message>
        <source>&amp;import data</source>
        <translation>&amp;Importuj dane</translation>
    </message>
    <message>
        <source>&amp;apply order from backup…</source>
        <translation>Zastosuj &amp;kolejność z kopii zapasowej…</translation>
    </message>
    <message>
        <source>c&amp;ompare with backup…</source>
        <translation>Po&amp;równaj z kopią zapasową…</translation>
    </message>
    <message>
        <source>Histor&amp;y…</source>
        <translation>&amp;Historia…</translation>
    </message>
    <message>
        <source>update &amp;transponders from satellites.xml…</source>
        <translation>Aktualizuj &amp;transpondery z satellites.xml…</translation>
    </message>
    <message>
        <source>export &amp;satellites.xml…</source>
        <translation>Eksportuj &amp;satellites.xml…</translation>
    </message>
    <message>
        <source>&amp;print channel list…</source>
        <translation>&amp;Drukuj listę kanałów…</translation>
    </message>
    <message>
        <source>export c&amp;hannel list…</source>
        <translation>Eksportuj &amp;listę kanałów…</translation>
    </message>
    <message>
        <source>e&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>edit user &amp;lists</source>
        <translation>Edytuj listy &amp;ulubionych</translation>
    </message>
    <message>
        <source>edit &amp;sat lists</source>
        <translation>Edytuj listy &amp;satelitów</translation>
    </message>
    <message>
        <source>&amp;Find duplicates…</source>
        <translation>&amp;Znajdź duplikaty…</translation>
    </message>
    <message>
        <source>file &amp;browser</source>
        <translation>Przeglądarka pli&amp;ków</translation>
    </message>
    <message>
        <source>channel &amp;number display</source>
        <translation>Wyświetlanie &amp;numerów kanałów</translation>
    </message>
    <message>
        <source>&amp;Character set…</source>
        <translation>Z&amp;estaw znaków…</translation>
    </message>
    <message>
        <source>Lan&amp;guage…</source>
        <translation>&amp;Język…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>&amp;Cofnij przeniesienie</translation>
    </message>
    <message>
        <source>&amp;Undo delete</source>
        <translation>&amp;Cofnij usunięcie</translation>
    </message>
    <message>
        <source>&amp;Undo edit</source>
        <translation>&amp;Cofnij edycję</translation>
    </message>
    <message>
        <source>&amp;Undo import</source>
        <translation>&amp;Cofnij import</translation>
    </message>
    <message>
        <source>&amp;Undo download</source>
        <translation>&amp;Cofnij pobranie</translation>
    </message>
    <message>
        <source>&amp;Undo apply order</source>
        <translation>&amp;Cofnij zastosowanie kolejności</translation>
    </message>
    <message>
        <source>&amp;Undo update transponders</source>
        <translation>&amp;Cofnij aktualizację transponderów</translation>
    </message>
    <message>
        <source>&amp;Undo delete duplicates</source>
        <translation>&amp;Cofnij usunięcie duplikatów</translation>
    </message>
    <message>
        <source>&amp;Undo restore</source>
        <translation>&amp;Cofnij przywrócenie</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Redo move</source>
        <translation>&amp;Ponów przeniesienie</translation>
    </message>
    <message>
        <source>&amp;Redo delete</source>
        <translation>&amp;Ponów usunięcie</translation>
    </message>
    <message>
        <source>&amp;Redo edit</source>
        <translation>&amp;Ponów edycję</translation>
    </message>
    <message>
        <source>&amp;Redo import</source>
        <translation>&amp;Ponów import</translation>
    </message>
    <message>
        <source>&amp;Redo download</source>
        <translation>&amp;Ponów pobranie</translation>
    </message>
    <message>
        <source>&amp;Redo apply order</source>
        <translation>&amp;Ponów zastosowanie kolejności</translation>
    </message>
    <message>
        <source>&amp;Redo update transponders</source>
        <translation>&amp;Ponów aktualizację transponderów</translation>
    </message>
    <message>
        <source>&amp;Redo delete duplicates</source>
        <translation>&amp;Ponów usunięcie duplikatów</translation>
    </message>
    <message>
        <source>&amp;Redo restore</source>
        <translation>&amp;Ponów przywrócenie</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listy</translation>
    </message>
    <message>
        <source>How the channels are grouped: SAT, User, A-Z, FTA/CAS and, for TV, SD/HD. The chosen group fills Lists.</source>
        <translation>Sposób grupowania kanałów: SAT, Ulubione, A-Z, FTA/CAS oraz, dla TV, SD/HD. Wybrana grupa wypełnia Listy.</translation>
    </message>
    <message>
        <source>The entries of the chosen group, such as its satellites or user lists. The chosen entry fills Channels.</source>
        <translation>Pozycje wybranej grupy, np. jej satelity lub listy ulubionych. Wybrana pozycja wypełnia Kanały.</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>Character set of names without a selector:</source>
        <translation>Zestaw znaków nazw bez selektora:</translation>
    </message>
    <message>
        <source>User %1</source>
        <extracomment>An unnamed user list; %1 is its number (1 to 10).</extracomment>
        <translation>Ulubione %1</translation>
    </message>
    <message>
        <source>print channel list</source>
        <translation>Drukuj listę kanałów</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The printed channel list&apos;s title: %1 is the category (SAT, User, ...), %2 the entry.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Changes from %1 to the list shown:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Zmiany od %1 do wyświetlanej listy:</translation>
    </message>
    <message>
        <source>Changes from %1 %2 (%3) to the list shown:</source>
        <extracomment>%1 is the receiver&apos;s address, %2 the date and time of the saved state, %3 what it was (downloaded, sent, unsent changes).</extracomment>
        <translation>Zmiany od %1 %2 (%3) do wyświetlanej listy:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>A&amp;dd channels from backup…</source>
        <translation>D&amp;odaj kanały z kopii zapasowej…</translation>
    </message>
    <message>
        <source>&amp;Undo add channels</source>
        <translation>&amp;Cofnij dodanie kanałów</translation>
    </message>
    <message>
        <source>&amp;Redo add channels</source>
        <translation>&amp;Ponów dodanie kanałów</translation>
    </message>
</context>
<context>
    <name>tt::OverwriteDialog</name>
    <message>
        <source>Overwrite</source>
        <extracomment>Window title of the question whether an existing file is replaced by the copy.</extracomment>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Zastąpić?</translation>
    </message>
    <message>
        <source>All overwrite</source>
        <extracomment>Choice: every further existing file is overwritten without asking.</extracomment>
        <translation>Zastąp wszystkie</translation>
    </message>
    <message>
        <source>All skip</source>
        <extracomment>Choice: every further existing file is skipped without asking.</extracomment>
        <translation>Pomiń wszystkie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>tt::PinDialog</name>
    <message>
        <source>Enter PIN</source>
        <translation>Podaj PIN</translation>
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
        <translation>Plik:</translation>
    </message>
    <message>
        <source>Total :</source>
        <extracomment>The bar of the whole copy run.</extracomment>
        <translation>Razem:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>tt::RenameDialog</name>
    <message>
        <source>Rename</source>
        <extracomment>The title of the dialog that renames a user list.</extracomment>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Nazwa listy</translation>
    </message>
</context>
<context>
    <name>tt::SatListEditor</name>
    <message>
        <source>edit sat lists</source>
        <translation>Edycja list satelitów</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Edytuj transponder</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Dodaj transponder</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Usuń transponder</translation>
    </message>
    <message>
        <source>Update transponders…</source>
        <extracomment>Merges a satellites.xml file into the satellite&apos;s transponders.</extracomment>
        <translation>Aktualizuj transpondery…</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Edytuj kanał</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Dodaj kanał</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Usuń kanał</translation>
    </message>
    <message>
        <source>Satellite :</source>
        <extracomment>Above the list of satellites; the count follows.</extracomment>
        <translation>Satelita:</translation>
    </message>
    <message>
        <source>Transponder :</source>
        <extracomment>Above the list of transponders; the count follows.</extracomment>
        <translation>Transponder:</translation>
    </message>
    <message>
        <source>Channel :</source>
        <extracomment>Above the list of channels; the count follows.</extracomment>
        <translation>Kanał:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>TV or radio</source>
        <translation>TV lub radio</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Kodowany</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zablokowany</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <extracomment>The title of the dialog that chooses a satellites.xml file.</extracomment>
        <translation>Lista transponderów</translation>
    </message>
</context>
<context>
    <name>tt::SatelliteDialog</name>
    <message>
        <source>Edit Satellite Info</source>
        <translation>Edycja danych satelity</translation>
    </message>
    <message>
        <source>Satellite Name :</source>
        <translation>Nazwa satelity:</translation>
    </message>
    <message>
        <source>Position :</source>
        <extracomment>The satellite&apos;s orbital position, in degrees East or West.</extracomment>
        <translation>Pozycja:</translation>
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
        <translation>Zasilanie LNB:</translation>
    </message>
    <message>
        <source>Satelite position :</source>
        <extracomment>The position number stored in a DiSEqC motor (1 to 47).</extracomment>
        <translation>Pozycja silnika:</translation>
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
        <translation>Półkula</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>tt::TransponderDialog</name>
    <message>
        <source>Add Transponder</source>
        <translation>Dodaj transponder</translation>
    </message>
    <message>
        <source>Edit Transponder Info</source>
        <translation>Edycja danych transpondera</translation>
    </message>
    <message>
        <source>Frequency :</source>
        <extracomment>In MHz.</extracomment>
        <translation>Częstotliwość:</translation>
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
        <translation>Polaryzacja:</translation>
    </message>
    <message>
        <source>Pilot :</source>
        <extracomment>The DVB-S2 pilot symbols.</extracomment>
        <translation>Pilot:</translation>
    </message>
    <message>
        <source>Delivery system</source>
        <translation>System transmisji</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>tt::TransponderImportDialog</name>
    <message>
        <source>satellites matched:</source>
        <translation>dopasowane satelity:</translation>
    </message>
    <message>
        <source>satellites not in the database:</source>
        <translation>satelity spoza bazy:</translation>
    </message>
    <message>
        <source>transponders added:</source>
        <translation>dodane transpondery:</translation>
    </message>
    <message>
        <source>transponders changed:</source>
        <translation>zmienione transpondery:</translation>
    </message>
    <message>
        <source>transponders unchanged:</source>
        <translation>niezmienione transpondery:</translation>
    </message>
    <message>
        <source>transponders not in the file:</source>
        <translation>transpondery nieobecne w pliku:</translation>
    </message>
    <message>
        <source>transponders skipped:</source>
        <translation>pominięte transpondery:</translation>
    </message>
    <message>
        <source>(no satellite)</source>
        <translation>(brak satelity)</translation>
    </message>
    <message>
        <source>Transponders of %1 from %2:</source>
        <extracomment>%1 is the satellite with its position, %2 the file&apos;s name.</extracomment>
        <translation>Transpondery %1 z %2:</translation>
    </message>
    <message>
        <source>Transponders from %1:</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Transpondery z %1:</translation>
    </message>
    <message>
        <source>The new transponders do not fit. &quot;Apply changes only&quot; takes the changed ones; the new ones count as skipped (no room).</source>
        <translation>Nowe transpondery się nie mieszczą. „Zastosuj tylko zmiany” przejmuje zmienione; nowe liczą się jako pominięte (brak miejsca).</translation>
    </message>
    <message>
        <source>The file has no satellite at %1.</source>
        <extracomment>%1 is an orbital position such as 19.2E.</extracomment>
        <translation>W pliku nie ma satelity na pozycji %1.</translation>
    </message>
    <message>
        <source>Transponder changes</source>
        <translation>Zmiany transponderów</translation>
    </message>
    <message>
        <source>Satellite / change</source>
        <translation>Satelita / zmiana</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>%n dodany</numerusform>
            <numerusform>%n dodane</numerusform>
            <numerusform>%n dodanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n zmieniony</numerusform>
            <numerusform>%n zmienione</numerusform>
            <numerusform>%n zmienionych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not in the file</source>
        <translation>
            <numerusform>%n nieobecny w pliku</numerusform>
            <numerusform>%n nieobecne w pliku</numerusform>
            <numerusform>%n nieobecnych w pliku</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n pominięty</numerusform>
            <numerusform>%n pominięte</numerusform>
            <numerusform>%n pominiętych</numerusform>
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
        <translation>dodany</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>a transponder</comment>
        <translation>zmieniony</translation>
    </message>
    <message>
        <source>skipped</source>
        <comment>a transponder</comment>
        <translation>pominięty</translation>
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
        <translation>brak w pliku</translation>
    </message>
    <message>
        <source>Apply changes only</source>
        <extracomment>A button: changes the transponders as the review shows.</extracomment>
        <translation>Zastosuj tylko zmiany</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>tt::UserListsEditorWindow</name>
    <message>
        <source>edit user lists</source>
        <translation>Edycja list ulubionych</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>A button: renames the user list shown.</extracomment>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: saves the user lists and closes the window.</extracomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>Lista ulubionych</translation>
    </message>
    <message>
        <source>Channels from</source>
        <translation>Kanały z</translation>
    </message>
    <message>
        <source>User list channels</source>
        <translation>Kanały listy ulubionych</translation>
    </message>
    <message>
        <source>Channels to add</source>
        <translation>Kanały do dodania</translation>
    </message>
    <message>
        <source>Add to list</source>
        <translation>Dodaj do listy</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Usuń z listy</translation>
    </message>
    <message>
        <source>Add the selected channels to the list (or drag them onto it)</source>
        <translation>Dodaj zaznaczone kanały do listy (lub przeciągnij je na nią)</translation>
    </message>
    <message>
        <source>Remove the selected entries from the list</source>
        <translation>Usuń zaznaczone pozycje z listy</translation>
    </message>
</context>
</TS>
