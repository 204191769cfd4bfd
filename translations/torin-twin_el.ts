<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en">
<context>
    <name>BackupFileChooser</name>
    <message>
        <source>Channel Backup File</source>
        <translation>Αρχείο αντιγράφου ασφαλείας καναλιών</translation>
    </message>
    <message>
        <source>Channel Backup File(*.ech)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.ech)&quot; as it is.</extracomment>
        <translation>Αρχείο αντιγράφου ασφαλείας καναλιών (*.ech)</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <translation>Λίστα αναμεταδοτών</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Λίστα καναλιών</translation>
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
        <translation>Όλα</translation>
    </message>
</context>
<context>
    <name>ChannelAddition</name>
    <message>
        <source>no transponder in that list</source>
        <translation>χωρίς αναμεταδότη σε εκείνη τη λίστα</translation>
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
        <translation>κωδικοποιημένο</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>κλειδωμένο</translation>
    </message>
    <message>
        <source>new</source>
        <translation>νέο</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Κανάλι</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Κωδικοποιημένο</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Κλειδωμένο</translation>
    </message>
</context>
<context>
    <name>ChannelListPages</name>
    <message>
        <source>No.</source>
        <extracomment>Column heading: the channel&apos;s number.</extracomment>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Column heading: TV or radio, SD or HD.</extracomment>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Δορυφόρος</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Αναμεταδότης</translation>
    </message>
    <message>
        <source>Lock</source>
        <extracomment>Column heading (noun): the channel&apos;s parental lock.</extracomment>
        <translation>Κλείδωμα</translation>
    </message>
</context>
<context>
    <name>Choice</name>
    <message>
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Ραδιόφωνο</translation>
    </message>
    <message>
        <source>Unlock</source>
        <extracomment>Whether the channel needs the PIN: not locked, locked.</extracomment>
        <translation>Χωρίς κλείδωμα</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Κλειδωμένο</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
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
        <translation>Κάθετη (14V)</translation>
    </message>
    <message>
        <source>Horizontal(18V)</source>
        <translation>Οριζόντια (18V)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Κάθετη</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Οριζόντια</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Παράβλεψη</translation>
    </message>
</context>
<context>
    <name>DiffReport</name>
    <message numerus="yes">
        <source>channels added: %n</source>
        <extracomment>A count of the compare of two databases; the same plural rules for all ten.</extracomment>
        <translation>
            <numerusform>Κανάλια που προστέθηκαν: %n</numerusform>
            <numerusform>Κανάλια που προστέθηκαν: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels removed: %n</source>
        <translation>
            <numerusform>Κανάλια που αφαιρέθηκαν: %n</numerusform>
            <numerusform>Κανάλια που αφαιρέθηκαν: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels moved: %n</source>
        <translation>
            <numerusform>Κανάλια που μετακινήθηκαν: %n</numerusform>
            <numerusform>Κανάλια που μετακινήθηκαν: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels renamed: %n</source>
        <translation>
            <numerusform>Κανάλια που μετονομάστηκαν: %n</numerusform>
            <numerusform>Κανάλια που μετονομάστηκαν: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels changed: %n</source>
        <extracomment>Channels with another PID, service id, CA mask, type, lock or transponder.</extracomment>
        <translation>
            <numerusform>Κανάλια που άλλαξαν: %n</numerusform>
            <numerusform>Κανάλια που άλλαξαν: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders added: %n</source>
        <translation>
            <numerusform>Αναμεταδότες που προστέθηκαν: %n</numerusform>
            <numerusform>Αναμεταδότες που προστέθηκαν: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders removed: %n</source>
        <translation>
            <numerusform>Αναμεταδότες που αφαιρέθηκαν: %n</numerusform>
            <numerusform>Αναμεταδότες που αφαιρέθηκαν: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders changed: %n</source>
        <translation>
            <numerusform>Αναμεταδότες που άλλαξαν: %n</numerusform>
            <numerusform>Αναμεταδότες που άλλαξαν: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>satellites changed: %n</source>
        <translation>
            <numerusform>Δορυφόροι που άλλαξαν: %n</numerusform>
            <numerusform>Δορυφόροι που άλλαξαν: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>user lists changed: %n</source>
        <extracomment>User lists are the favourites lists 1 to 10.</extracomment>
        <translation>
            <numerusform>Λίστες αγαπημένων που άλλαξαν: %n</numerusform>
            <numerusform>Λίστες αγαπημένων που άλλαξαν: %n</numerusform>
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
        <translation>&gt; %1: αριθμός TV %2 -&gt; %3</translation>
    </message>
    <message>
        <source>&gt; %1: radio %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 its radio channel number before, %3 after.</extracomment>
        <translation>&gt; %1: αριθμός ραδιοφώνου %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %2: name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>%1 the channel&apos;s name before, %2 its name now (which also leads the line).</extracomment>
        <translation>~ %2: όνομα «%1» -&gt; «%2»</translation>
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
        <translation>~ %1: μάσκα CA %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: service_type %2 -&gt; %3</source>
        <extracomment>The service type as its number: 0 SDTV, 1 radio, 2 HDTV.</extracomment>
        <translation>~ %1: τύπος υπηρεσίας %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: lock %2 -&gt; %3</source>
        <extracomment>The parental lock as its number: 0 unlocked, 1 locked.</extracomment>
        <translation>~ %1: κλείδωμα %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: transponder %2 %3 -&gt; %4 %5</source>
        <extracomment>%1 channel name; %2 %3 the orbital position and frequency/polarisation of its transponder before, %4 %5 after (&quot;19.2E 10729/V -&gt; 13.0E 11034/V&quot;).</extracomment>
        <translation>~ %1: αναμεταδότης %2 %3 -&gt; %4 %5</translation>
    </message>
    <message>
        <source>= list %1: %2</source>
        <extracomment>%1 the user (favourites) list&apos;s number, %2 what changed in it.</extracomment>
        <translation>= λίστα αγαπημένων %1: %2</translation>
    </message>
    <message>
        <source>+ transponder %1 %2</source>
        <extracomment>%1 orbital position, %2 frequency/symbol rate/polarisation (&quot;10729/22000/V&quot;).</extracomment>
        <translation>+ αναμεταδότης %1 %2</translation>
    </message>
    <message>
        <source>- transponder %1 %2</source>
        <extracomment>%1 orbital position, %2 frequency/symbol rate/polarisation.</extracomment>
        <translation>- αναμεταδότης %1 %2</translation>
    </message>
    <message>
        <source>~ %1 %2: frequency %3 -&gt; %4</source>
        <extracomment>%1 %2 the transponder as orbital position and frequency/polarisation (&quot;19.2E 11051/V&quot;); %3 the value before, %4 after (the same for the three below).</extracomment>
        <translation>~ %1 %2: συχνότητα %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: symbol_rate %3 -&gt; %4</source>
        <translation>~ %1 %2: ρυθμός συμβόλων %3 -&gt; %4</translation>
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
        <translation>+ δορυφόρος %1 (%2)</translation>
    </message>
    <message>
        <source>- satellite %1 (%2)</source>
        <extracomment>%1 satellite name, %2 its orbital position.</extracomment>
        <translation>- δορυφόρος %1 (%2)</translation>
    </message>
    <message>
        <source>~ satellite %1 (%2): %3</source>
        <extracomment>%1 satellite name, %2 its orbital position, %3 what changed in it.</extracomment>
        <translation>~ δορυφόρος %1 (%2): %3</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>What changed in a user list or satellite: its name, %1 before, %2 after.</extracomment>
        <translation>όνομα «%1» -&gt; «%2»</translation>
    </message>
    <message>
        <source>TV part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s TV channels: %1 entries before, %2 after.</extracomment>
        <translation>καταχωρίσεις τμήματος TV: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>radio part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s radio channels: %1 entries before, %2 after.</extracomment>
        <translation>καταχωρίσεις τμήματος ραδιοφώνου: %1 -&gt; %2</translation>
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
        <translation>θέση μοτέρ %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list: &quot;channels added: 3, channels moved: 5&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No changes.</source>
        <translation>Χωρίς αλλαγές.</translation>
    </message>
</context>
<context>
    <name>DuplicatesDialog</name>
    <message>
        <source>none</source>
        <extracomment>In the User lists column: the copy is in no user list.</extracomment>
        <translation>καμία</translation>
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
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>FileBrowser</name>
    <message>
        <source>Disk %1</source>
        <extracomment>%1 is the disk&apos;s number, for a partition with &quot;-&quot; and the partition&apos;s number (&quot;1-2&quot;).</extracomment>
        <translation>Δίσκος %1</translation>
    </message>
    <message>
        <source>%1 Folder, %2 Files, %3</source>
        <extracomment>The line under a pane: %1 folders, %2 files, %3 the files&apos; total size.</extracomment>
        <translation>Φάκελοι: %1, αρχεία: %2, %3</translation>
    </message>
    <message>
        <source>Free Space : %1</source>
        <extracomment>%1 is the free space of the pane&apos;s disk (&quot;1.5 GB&quot;).</extracomment>
        <translation>Ελεύθερος χώρος: %1</translation>
    </message>
    <message>
        <source>Free Space : unknown</source>
        <translation>Ελεύθερος χώρος: άγνωστος</translation>
    </message>
</context>
<context>
    <name>FindField</name>
    <message>
        <source>Find channel</source>
        <translation>Εύρεση καναλιού</translation>
    </message>
    <message>
        <source>Clear find field</source>
        <translation>Καθαρισμός πεδίου αναζήτησης</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Find as you type: %1 channels shown of %2 in the list.</extracomment>
        <translation>%1 από %2</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>System default</source>
        <translation>Προεπιλογή συστήματος</translation>
    </message>
    <message>
        <source>Language of the windows:</source>
        <translation>Γλώσσα περιβάλλοντος:</translation>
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
        <translation>Αγαπημένα</translation>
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
        <translation>Νέα</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>others</source>
        <extracomment>A-Z entry: names that start with no letter.</extracomment>
        <translation>λοιπά</translation>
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
        <translation>%2: έως %1!</translation>
    </message>
    <message>
        <source>No channel name!</source>
        <translation>Δεν υπάρχει όνομα καναλιού!</translation>
    </message>
    <message>
        <source>Max. no. of characters</source>
        <translation>Μέγ. αριθμός χαρακτήρων</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Το όνομα υπάρχει ήδη!</translation>
    </message>
    <message>
        <source>Service ID range</source>
        <translation>Εύρος Service ID</translation>
    </message>
    <message>
        <source>PMT PID range</source>
        <translation>Εύρος PMT PID</translation>
    </message>
    <message>
        <source>Video PID range</source>
        <translation>Εύρος Video PID</translation>
    </message>
    <message>
        <source>Audio PID range</source>
        <translation>Εύρος Audio PID</translation>
    </message>
    <message>
        <source>PCR PID range</source>
        <translation>Εύρος PCR PID</translation>
    </message>
    <message>
        <source>Max. no. of transponders reached!</source>
        <translation>Συμπληρώθηκε ο μέγ. αριθμός αναμεταδοτών!</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Όριο</translation>
    </message>
    <message>
        <source>Add transponder.</source>
        <extracomment>Shown after a transponder was added: a result (&quot;Transponder added.&quot;), not an instruction.</extracomment>
        <translation>Ο αναμεταδότης προστέθηκε.</translation>
    </message>
    <message>
        <source>Delete transponder and channels?</source>
        <translation>Διαγραφή αναμεταδότη και καναλιών;</translation>
    </message>
    <message>
        <source>Max. no. of channels in a list reached!</source>
        <translation>Συμπληρώθηκε ο μέγ. αριθμός καναλιών στη λίστα!</translation>
    </message>
    <message>
        <source>Add channel.</source>
        <extracomment>Shown after a channel was added: a result (&quot;Channel added.&quot;), not an instruction.</extracomment>
        <translation>Το κανάλι προστέθηκε.</translation>
    </message>
    <message>
        <source>Delete channel?</source>
        <translation>Διαγραφή καναλιού;</translation>
    </message>
    <message>
        <source>No satellite name!</source>
        <translation>Δεν υπάρχει όνομα δορυφόρου!</translation>
    </message>
    <message>
        <source>Position range</source>
        <translation>Εύρος θέσης</translation>
    </message>
    <message>
        <source>No LNB frequency!</source>
        <translation>Δεν ορίστηκε συχνότητα LNB!</translation>
    </message>
    <message>
        <source>LNB range</source>
        <translation>Εύρος LNB</translation>
    </message>
    <message>
        <source>Invalid position no.</source>
        <translation>Μη έγκυρος αριθμός θέσης</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Εύρος</translation>
    </message>
    <message>
        <source>Position already exists!</source>
        <translation>Η θέση υπάρχει ήδη!</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>Εύρος συχνότητας</translation>
    </message>
    <message>
        <source>Symbol rate range</source>
        <translation>Εύρος ρυθμού συμβόλων</translation>
    </message>
    <message>
        <source>Select FEC!</source>
        <translation>Επιλέξτε FEC!</translation>
    </message>
    <message>
        <source>Select Polarization!</source>
        <translation>Επιλέξτε πόλωση!</translation>
    </message>
    <message>
        <source>Select Pilot!</source>
        <translation>Επιλέξτε Pilot!</translation>
    </message>
    <message>
        <source>Transponder already exists!</source>
        <translation>Ο αναμεταδότης υπάρχει ήδη!</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Μέγ.</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>Τηλεοπτικά κανάλια</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>Ραδιοφωνικά κανάλια</translation>
    </message>
    <message>
        <source>Delete channels?</source>
        <translation>Διαγραφή καναλιών;</translation>
    </message>
    <message>
        <source>Wrong PIN!</source>
        <translation>Λάθος PIN!</translation>
    </message>
    <message>
        <source>Connection failed!</source>
        <translation>Αποτυχία σύνδεσης!</translation>
    </message>
    <message>
        <source>Server disconnected!</source>
        <translation>Ο διακομιστής αποσυνδέθηκε!</translation>
    </message>
    <message>
        <source>USB memory connect error!</source>
        <translation>Σφάλμα σύνδεσης μνήμης USB!</translation>
    </message>
    <message>
        <source>File write error!</source>
        <translation>Σφάλμα εγγραφής αρχείου!</translation>
    </message>
    <message>
        <source>USB memory info error!</source>
        <translation>Σφάλμα στοιχείων μνήμης USB!</translation>
    </message>
    <message>
        <source>Data error!</source>
        <translation>Σφάλμα δεδομένων!</translation>
    </message>
    <message>
        <source>USB memory free space error!</source>
        <translation>Σφάλμα ελεύθερου χώρου μνήμης USB!</translation>
    </message>
    <message>
        <source>Version not matching!</source>
        <translation>Η έκδοση δεν ταιριάζει!</translation>
    </message>
    <message>
        <source>Channel data do not exist!</source>
        <translation>Δεν υπάρχουν δεδομένα καναλιών!</translation>
    </message>
    <message>
        <source>File read error!</source>
        <translation>Σφάλμα ανάγνωσης αρχείου!</translation>
    </message>
    <message>
        <source>Update STB first!</source>
        <translation>Ενημερώστε πρώτα το STB!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Σφάλμα!</translation>
    </message>
    <message>
        <source>Install VLC!</source>
        <translation>Εγκαταστήστε το VLC!</translation>
    </message>
    <message>
        <source>Exit program?</source>
        <translation>Έξοδος από το πρόγραμμα;</translation>
    </message>
    <message>
        <source>Update STB?</source>
        <translation>Ενημέρωση STB;</translation>
    </message>
    <message>
        <source>Update error!</source>
        <translation>Σφάλμα ενημέρωσης!</translation>
    </message>
    <message>
        <source>Update STB</source>
        <extracomment>Shown after a successful update: a result (&quot;STB updated&quot;), not the menu command.</extracomment>
        <translation>Το STB ενημερώθηκε</translation>
    </message>
    <message>
        <source>File open error!</source>
        <translation>Σφάλμα ανοίγματος αρχείου!</translation>
    </message>
    <message>
        <source>Data exported!</source>
        <translation>Τα δεδομένα εξήχθησαν!</translation>
    </message>
    <message>
        <source>Channel number range</source>
        <translation>Εύρος αριθμών καναλιών</translation>
    </message>
    <message>
        <source>Insert new name.</source>
        <translation>Εισαγάγετε νέο όνομα.</translation>
    </message>
    <message>
        <source>No usb memory connected!</source>
        <translation>Δεν έχει συνδεθεί μνήμη USB!</translation>
    </message>
    <message>
        <source>Select file!</source>
        <translation>Επιλέξτε αρχείο!</translation>
    </message>
    <message>
        <source>Disk full!</source>
        <translation>Ο δίσκος είναι γεμάτος!</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>Ακύρωση;</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Αντικατάσταση αρχείου;</translation>
    </message>
    <message>
        <source>File not exist!</source>
        <translation>Το αρχείο δεν υπάρχει!</translation>
    </message>
    <message>
        <source>File overwrite error!</source>
        <translation>Σφάλμα αντικατάστασης αρχείου!</translation>
    </message>
    <message>
        <source>Send error!</source>
        <translation>Σφάλμα αποστολής!</translation>
    </message>
    <message>
        <source>Recv error!</source>
        <translation>Σφάλμα λήψης!</translation>
    </message>
    <message>
        <source>Delete directory and files?</source>
        <translation>Διαγραφή φακέλου και αρχείων;</translation>
    </message>
    <message>
        <source>Directory delete failed!</source>
        <translation>Αποτυχία διαγραφής φακέλου!</translation>
    </message>
    <message>
        <source>File delete failed!</source>
        <translation>Αποτυχία διαγραφής αρχείου!</translation>
    </message>
    <message>
        <source>Character not supported!</source>
        <translation>Ο χαρακτήρας δεν υποστηρίζεται!</translation>
    </message>
    <message>
        <source>XML error!</source>
        <translation>Σφάλμα XML!</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>Δεν βρέθηκαν διπλότυπα.</translation>
    </message>
    <message>
        <source>Name not supported!</source>
        <translation>Το όνομα δεν υποστηρίζεται!</translation>
    </message>
    <message>
        <source>Names left out!</source>
        <translation>Παραλείφθηκαν ονόματα!</translation>
    </message>
    <message>
        <source>Free space unknown!</source>
        <translation>Ο ελεύθερος χώρος είναι άγνωστος!</translation>
    </message>
    <message>
        <source>Files not copied!</source>
        <translation>Τα αρχεία δεν αντιγράφηκαν!</translation>
    </message>
    <message>
        <source>Player not started!</source>
        <translation>Το πρόγραμμα αναπαραγωγής δεν ξεκίνησε!</translation>
    </message>
    <message>
        <source>History not saved!</source>
        <translation>Το ιστορικό δεν αποθηκεύτηκε!</translation>
    </message>
    <message>
        <source>Receiver differs!</source>
        <extracomment>After an update the receiver was read back: the data it holds differ from what was sent.</extracomment>
        <translation>Τα δεδομένα του δέκτη διαφέρουν!</translation>
    </message>
    <message>
        <source>%1 needed, %2 free</source>
        <extracomment>%1 is the size of the files to copy, %2 the free space on the other side (&quot;1.5 GB&quot;).</extracomment>
        <translation>Απαιτούνται %1, ελεύθερα %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>After a list of files: %1 more were not listed.</extracomment>
        <translation>και %1 ακόμη</translation>
    </message>
    <message>
        <source>Characters that cannot be sent: %1</source>
        <extracomment>%1 lists the characters of a file name, control characters as &quot;0x0A&quot;.</extracomment>
        <translation>Χαρακτήρες που δεν μπορούν να σταλούν: %1</translation>
    </message>
    <message>
        <source>%1 MB/s · %2 left</source>
        <extracomment>A copy&apos;s speed: %1 megabytes per second, %2 the time still needed (&quot;3:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 MB/s · απομένουν %2</translation>
    </message>
    <message>
        <source>The receiver shows a line feed, tab or other control character of this name as &quot;?&quot;, so the file cannot be asked for by its name.</source>
        <translation>Ο δέκτης εμφανίζει την αλλαγή γραμμής, το tab ή άλλον χαρακτήρα ελέγχου αυτού του ονόματος ως «?», οπότε το αρχείο δεν μπορεί να ζητηθεί με το όνομά του.</translation>
    </message>
    <message>
        <source>Copy anyway?</source>
        <translation>Αντιγραφή παρ’ όλα αυτά;</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A message line &quot;label : value&quot;, with the colon as the language writes it after a label (&quot;%1: %2&quot; where no space goes before a colon).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Max. no. of satellites reached!</source>
        <translation>Συμπληρώθηκε ο μέγ. αριθμός δορυφόρων!</translation>
    </message>
    <message>
        <source>Delete this history entry?</source>
        <translation>Διαγραφή αυτής της καταχώρισης ιστορικού;</translation>
    </message>
    <message>
        <source>%1, downloaded from %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1, λήψη από %2</translation>
    </message>
    <message>
        <source>%1, sent to %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1, αποστολή σε %2</translation>
    </message>
    <message>
        <source>%1, unsent changes of %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address or &quot;imported&quot;.</extracomment>
        <translation>%1, μη απεσταλμένες αλλαγές του %2</translation>
    </message>
    <message>
        <source>It is the newest state downloaded from this receiver.</source>
        <translation>Είναι η πιο πρόσφατη κατάσταση που λήφθηκε από αυτόν τον δέκτη.</translation>
    </message>
    <message>
        <source>It is the newest state sent to this receiver.</source>
        <translation>Είναι η πιο πρόσφατη κατάσταση που στάλθηκε σε αυτόν τον δέκτη.</translation>
    </message>
    <message>
        <source>Among them is the newest state downloaded from or sent to a receiver.</source>
        <translation>Ανάμεσά τους είναι η πιο πρόσφατη κατάσταση που λήφθηκε από δέκτη ή στάλθηκε σε αυτόν.</translation>
    </message>
    <message>
        <source>History entry changed!</source>
        <translation>Η καταχώριση ιστορικού άλλαξε!</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied:</source>
        <translation>
            <numerusform>%n αρχείο δεν αντιγράφηκε:</numerusform>
            <numerusform>%n αρχεία δεν αντιγράφηκαν:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) of the listing cannot be files and were left out:</source>
        <translation>
            <numerusform>%n όνομα της λίστας δεν μπορεί να είναι αρχείο και παραλείφθηκε:</numerusform>
            <numerusform>%n ονόματα της λίστας δεν μπορούν να είναι αρχεία και παραλείφθηκαν:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n byte(s) differ</source>
        <extracomment>After a checked update, per file of the receiver&apos;s database: %1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%1: διαφέρει %n byte</numerusform>
            <numerusform>%1: διαφέρουν %n byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n history entries?</source>
        <extracomment>Asked before deleting several history entries (2 or more).</extracomment>
        <translation>
            <numerusform>Διαγραφή %n καταχώρισης ιστορικού;</numerusform>
            <numerusform>Διαγραφή %n καταχωρίσεων ιστορικού;</numerusform>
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
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>Ό&amp;χι</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
</context>
<context>
    <name>ReceiverHistory</name>
    <message>
        <source>downloaded</source>
        <translation>λήψη</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>αποστολή</translation>
    </message>
    <message>
        <source>unsent</source>
        <translation>χωρίς αποστολή</translation>
    </message>
    <message>
        <source>unsent changes</source>
        <translation>μη απεσταλμένες αλλαγές</translation>
    </message>
    <message>
        <source>satellites added or removed</source>
        <translation>προστέθηκαν ή αφαιρέθηκαν δορυφόροι</translation>
    </message>
    <message>
        <source>no changes</source>
        <translation>χωρίς αλλαγές</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>κατεστραμμένο</translation>
    </message>
    <message>
        <source>not the size of a backup file</source>
        <translation>δεν έχει το μέγεθος αρχείου αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>not a backup file</source>
        <translation>δεν είναι αρχείο αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>δεν διαβάζεται</translation>
    </message>
    <message>
        <source>differs in bytes only</source>
        <translation>διαφέρει μόνο σε byte</translation>
    </message>
</context>
<context>
    <name>ReportWidgets</name>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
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
        <translation>ραδιόφωνο</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>scrambled</source>
        <translation>κωδικοποιημένο</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>κλειδωμένο</translation>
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
        <translation>%1: δεν υποστηρίζεται από αυτόν τον δέκτη</translation>
    </message>
    <message>
        <source>no frequency</source>
        <translation>χωρίς συχνότητα</translation>
    </message>
    <message>
        <source>no symbol rate</source>
        <translation>χωρίς ρυθμό συμβόλων</translation>
    </message>
    <message>
        <source>no polarization</source>
        <translation>χωρίς πόλωση</translation>
    </message>
    <message>
        <source>a value that is not a number</source>
        <translation>τιμή που δεν είναι αριθμός</translation>
    </message>
    <message>
        <source>polarization %1: not a known polarization</source>
        <translation>πόλωση %1: άγνωστη πόλωση</translation>
    </message>
    <message>
        <source>system %1: not supported by this receiver</source>
        <translation>σύστημα %1: δεν υποστηρίζεται από αυτόν τον δέκτη</translation>
    </message>
    <message>
        <source>modulation %1: not a known modulation</source>
        <translation>διαμόρφωση %1: άγνωστη διαμόρφωση</translation>
    </message>
    <message>
        <source>DVB-S2 with FEC auto: not supported by this receiver</source>
        <translation>DVB-S2 με FEC auto: δεν υποστηρίζεται από αυτόν τον δέκτη</translation>
    </message>
    <message>
        <source>fec_inner %1: not a known FEC</source>
        <translation>fec_inner %1: άγνωστο FEC</translation>
    </message>
    <message>
        <source>frequency %1 MHz: below 1000</source>
        <translation>συχνότητα %1 MHz: κάτω από 1000</translation>
    </message>
    <message>
        <source>frequency %1 MHz: above 65535</source>
        <translation>συχνότητα %1 MHz: πάνω από 65535</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: below 1000</source>
        <translation>ρυθμός συμβόλων %1 kS/s: κάτω από 1000</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: above 65535</source>
        <translation>ρυθμός συμβόλων %1 kS/s: πάνω από 65535</translation>
    </message>
    <message>
        <source>not receivable with this LNB</source>
        <translation>δεν λαμβάνεται με αυτό το LNB</translation>
    </message>
    <message>
        <source>repeats an earlier transponder of the file</source>
        <translation>επαναλαμβάνει προηγούμενο αναμεταδότη του αρχείου</translation>
    </message>
    <message>
        <source>no room</source>
        <translation>δεν υπάρχει χώρος</translation>
    </message>
    <message>
        <source>left out: changes only</source>
        <translation>παραλείφθηκε: μόνο αλλαγές</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Receiver verified</source>
        <translation>Ο δέκτης ελέγχθηκε</translation>
    </message>
    <message>
        <source>Could not verify</source>
        <translation>Δεν ήταν δυνατός ο έλεγχος</translation>
    </message>
</context>
<context>
    <name>tt::AddChannelsDialog</name>
    <message>
        <source>Channels of %1 that the list shown lacks:</source>
        <extracomment>%1 names the backup file or the history entry.</extracomment>
        <translation>Κανάλια του %1 που λείπουν από τη λίστα που εμφανίζεται:</translation>
    </message>
    <message>
        <source>Missing:</source>
        <extracomment>Counts above the list: channels missing, ticked, and how many of the ticked fit.</extracomment>
        <translation>Λείπουν:</translation>
    </message>
    <message>
        <source>Ticked:</source>
        <translation>Επιλεγμένα:</translation>
    </message>
    <message>
        <source>Fit:</source>
        <translation>Χωρούν:</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>Ανα&amp;ζήτηση:</translation>
    </message>
    <message>
        <source>Name, satellite or transponder</source>
        <translation>Όνομα, δορυφόρος ή αναμεταδότης</translation>
    </message>
    <message>
        <source>Tick &amp;all</source>
        <translation>Επιλογή ό&amp;λων</translation>
    </message>
    <message>
        <source>Tick &amp;none</source>
        <translation>Καμία επι&amp;λογή</translation>
    </message>
    <message>
        <source>Missing channels</source>
        <translation>Κανάλια που λείπουν</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Κανάλι</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Είδος</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Δορυφόρος</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Αναμεταδότης</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>Λίστες αγαπημένων</translation>
    </message>
    <message>
        <source>Cannot be added</source>
        <translation>Δεν προστίθεται</translation>
    </message>
    <message>
        <source>Also put them in their &amp;user lists</source>
        <translation>Να μπουν και στις λίστες α&amp;γαπημένων τους</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Ραδιόφωνο</translation>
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
        <translation>αντιστοιχίστηκαν βάσει Service ID:</translation>
    </message>
    <message>
        <source>matched by name:</source>
        <translation>αντιστοιχίστηκαν βάσει ονόματος:</translation>
    </message>
    <message>
        <source>not in the reference:</source>
        <translation>δεν υπάρχουν στο πρότυπο:</translation>
    </message>
    <message>
        <source>reference channels not found:</source>
        <translation>κανάλια του προτύπου που δεν βρέθηκαν:</translation>
    </message>
    <message>
        <source>The channel list matched against %1:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Η λίστα καναλιών αντιστοιχισμένη με %1:</translation>
    </message>
    <message>
        <source>&amp;Not in the reference (they go to the end):</source>
        <translation>&amp;Δεν υπάρχουν στο πρότυπο (πάνε στο τέλος):</translation>
    </message>
    <message>
        <source>Reference channels not &amp;found:</source>
        <translation>Κανάλια του προτύπου που δεν &amp;βρέθηκαν:</translation>
    </message>
    <message>
        <source>Also take the user lists and their names</source>
        <translation>Να ληφθούν και οι λίστες αγαπημένων με τα ονόματά τους</translation>
    </message>
</context>
<context>
    <name>tt::BusyWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>tt::ChangesDialog</name>
    <message>
        <source>Changes</source>
        <translation>Αλλαγές</translation>
    </message>
</context>
<context>
    <name>tt::ChangesQuestion</name>
    <message>
        <source>Changes</source>
        <translation>Αλλαγές</translation>
    </message>
    <message>
        <source>Hide changes</source>
        <translation>Απόκρυψη αλλαγών</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Εμφάνιση αλλαγών</translation>
    </message>
</context>
<context>
    <name>tt::ChannelDialog</name>
    <message>
        <source>Add Channel</source>
        <translation>Προσθήκη καναλιού</translation>
    </message>
    <message>
        <source>Edit Channel Info</source>
        <translation>Στοιχεία καναλιού</translation>
    </message>
    <message>
        <source>Channel name :</source>
        <translation>Όνομα καναλιού:</translation>
    </message>
    <message>
        <source>Channel type :</source>
        <translation>Τύπος καναλιού:</translation>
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
        <translation>Κλείδωμα:</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>tt::ChannelNumberDialog</name>
    <message>
        <source>channel number display</source>
        <translation>Αρίθμηση καναλιών</translation>
    </message>
    <message>
        <source>channel number display : </source>
        <translation>Αρίθμηση καναλιών: </translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>tt::ConnectDialog</name>
    <message>
        <source>Connect</source>
        <comment>title</comment>
        <extracomment>Window title of the dialog that asks for the receiver&apos;s address.</extracomment>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>IP Address :</source>
        <translation>Διεύθυνση IP:</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>button</comment>
        <extracomment>Button: connect to the receiver.</extracomment>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>tt::DeleteDirectoryWindow</name>
    <message>
        <source>Delete directory...</source>
        <translation>Διαγραφή φακέλου...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Διαγραφή...</translation>
    </message>
</context>
<context>
    <name>tt::DiskSelectDialog</name>
    <message>
        <source>Disk</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; names.</extracomment>
        <translation>Δίσκος</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; sizes.</extracomment>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Select Disk</source>
        <translation>Επιλογή δίσκου</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Δίσκοι</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>Button: mounts the selected disk.</extracomment>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button: closes the window without choosing a disk.</extracomment>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>tt::DuplicatesDialog</name>
    <message>
        <source>Duplicate channels</source>
        <translation>Διπλότυπα κανάλια</translation>
    </message>
    <message>
        <source>Channel (satellite, transponder, service id)</source>
        <translation>Κανάλι (δορυφόρος, αναμεταδότης, service ID)</translation>
    </message>
    <message>
        <source>Number</source>
        <comment>column</comment>
        <extracomment>The channel&apos;s number in the list.</extracomment>
        <translation>Αριθμός</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>Λίστες αγαπημένων</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>Διαγραφή διπλότυπων</translation>
    </message>
    <message>
        <source>%1; %2, the copy ticked in each group kept:</source>
        <extracomment>The heading of the duplicates: %1 how many channels have copies (&quot;3 channels with duplicates&quot;), %2 how many copies would go (&quot;4 copies would be deleted&quot;).</extracomment>
        <translation>%1· %2, σε κάθε ομάδα μένει το επιλεγμένο:</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) with duplicates</source>
        <translation>
            <numerusform>%n κανάλι με διπλότυπα</numerusform>
            <numerusform>%n κανάλια με διπλότυπα</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copy(ies) would be deleted</source>
        <translation>
            <numerusform>θα διαγραφεί %n αντίγραφο</numerusform>
            <numerusform>θα διαγραφούν %n αντίγραφα</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::FileBrowserWindow</name>
    <message>
        <source>folder</source>
        <extracomment>What a screen reader says of the folder image in a row of the file browser.</extracomment>
        <translation>φάκελος</translation>
    </message>
    <message>
        <source>File</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; names.</extracomment>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; sizes.</extracomment>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a disk&apos;s label (&quot;Disk 1-2&quot;), %2 its size (&quot;64 MB&quot;).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Διαχείριση αρχείων</translation>
    </message>
    <message>
        <source>PC</source>
        <extracomment>The button that chooses the folder on the PC shown in the left pane.</extracomment>
        <translation>PC</translation>
    </message>
    <message>
        <source>Choose the PC folder</source>
        <translation>Επιλέξτε τον φάκελο του PC</translation>
    </message>
    <message>
        <source>Choose PC folder</source>
        <translation>Επιλογή φακέλου PC</translation>
    </message>
    <message>
        <source>PC folder</source>
        <translation>Φάκελος PC</translation>
    </message>
    <message>
        <source>STB folder</source>
        <extracomment>STB: the satellite receiver.</extracomment>
        <translation>Φάκελος STB</translation>
    </message>
    <message>
        <source>Receiver disk</source>
        <translation>Δίσκος δέκτη</translation>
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
        <translation>Αντιγραφή των επιλεγμένων γραμμών από το STB στο PC</translation>
    </message>
    <message>
        <source>Copy the selected rows from the PC to the STB</source>
        <translation>Αντιγραφή των επιλεγμένων γραμμών από το PC στο STB</translation>
    </message>
    <message>
        <source>Copy to PC</source>
        <translation>Αντιγραφή στο PC</translation>
    </message>
    <message>
        <source>Copy to STB</source>
        <translation>Αντιγραφή στο STB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>List both folders again (F5)</source>
        <translation>Ανανέωση και των δύο φακέλων (F5)</translation>
    </message>
    <message>
        <source>Playing %1…</source>
        <extracomment>%1 is the name of the file being played.</extracomment>
        <translation>Αναπαραγωγή %1…</translation>
    </message>
    <message>
        <source>Playing… (the receiver is busy)</source>
        <translation>Αναπαραγωγή… (ο δέκτης είναι απασχολημένος)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Επιλογή φακέλου</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Νέο όνομα:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Όνομα φακέλου:</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>name of a new folder</comment>
        <extracomment>The name a new folder is offered with.</extracomment>
        <translation>Νέος φάκελος</translation>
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
            <numerusform>%n φάκελος</numerusform>
            <numerusform>%n φάκελοι</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Files</source>
        <comment>pane summary</comment>
        <translation>
            <numerusform>%n αρχείο</numerusform>
            <numerusform>%n αρχεία</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>What a screen reader says of a file&apos;s row in its first column.</extracomment>
        <translation>αρχείο</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>column</comment>
        <extracomment>Column title of the images that tell folders from files (narrow: keep it short).</extracomment>
        <translation>Είδος</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; dates of last change.</extracomment>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>Copy to &amp;STB</source>
        <extracomment>Popup entry; the letter after &amp; is underlined and chooses it.</extracomment>
        <translation>Αντιγραφή στο &amp;STB</translation>
    </message>
    <message>
        <source>Copy to &amp;PC</source>
        <extracomment>Popup entry; the letter after &amp; is underlined and chooses it.</extracomment>
        <translation>Αντιγραφή στο &amp;PC</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>Popup entry: deletes the selected rows; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Διαγραφή</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <extracomment>Popup entry: renames the selected row; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Μετονομασία</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <extracomment>Popup entry: plays the selected recording with the player; the letter after &amp; chooses it.</extracomment>
        <translation>Α&amp;ναπαραγωγή</translation>
    </message>
    <message>
        <source>&amp;New folder</source>
        <comment>popup entry</comment>
        <extracomment>Popup entry: makes a folder; the letter after &amp; chooses it.</extracomment>
        <translation>Δημιουργία &amp;φακέλου</translation>
    </message>
    <message>
        <source>PC files, %1</source>
        <extracomment>A screen reader&apos;s name of the left pane: %1 is the PC folder it shows.</extracomment>
        <translation>Αρχεία PC, %1</translation>
    </message>
    <message>
        <source>STB files, %1</source>
        <extracomment>A screen reader&apos;s name of the right pane: %1 is the STB folder it shows (&quot;/Movies&quot;).</extracomment>
        <translation>Αρχεία STB, %1</translation>
    </message>
    <message>
        <source>Copying to PC</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>Αντιγραφή στο PC</translation>
    </message>
    <message>
        <source>Copying to STB</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>Αντιγραφή στο STB</translation>
    </message>
    <message>
        <source>Deleting</source>
        <extracomment>The busy window&apos;s name while rows are deleted on the STB, for a screen reader.</extracomment>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Delete file %1?</source>
        <extracomment>The delete question for one file; %1 is its name in quotes.</extracomment>
        <translation>Διαγραφή του αρχείου %1;</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many files (&quot;3 files&quot;).</extracomment>
        <translation>
            <numerusform>%n αρχείο</numerusform>
            <numerusform>%n αρχεία</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many folders (&quot;1 folder&quot;).</extracomment>
        <translation>
            <numerusform>%n φάκελο</numerusform>
            <numerusform>%n φακέλους</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>The delete question for files only; %1 is how many (&quot;3 files&quot;).</extracomment>
        <translation>Διαγραφή %1;</translation>
    </message>
    <message>
        <source>Delete %1 and %2?</source>
        <extracomment>The delete question for files and folders: %1 how many files, %2 how many folders.</extracomment>
        <translation>Διαγραφή %1 και %2;</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a row&apos;s new name.</extracomment>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a new folder&apos;s name.</extracomment>
        <translation>Νέος φάκελος</translation>
    </message>
</context>
<context>
    <name>tt::HistoryDialog</name>
    <message>
        <source>States of the receivers, newest first:</source>
        <translation>Καταστάσεις των δεκτών, πρώτα οι νεότερες:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Ιστορικό</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Ημερομηνία και ώρα</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Δέκτης</translation>
    </message>
    <message>
        <source>What</source>
        <extracomment>What a saved state is: downloaded, sent or unsent changes.</extracomment>
        <translation>Είδος</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Κανάλια</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Αναμεταδότες</translation>
    </message>
    <message>
        <source>Changes from the entry before</source>
        <translation>Αλλαγές σε σχέση με την προηγούμενη εγγραφή</translation>
    </message>
    <message>
        <source>Compare with current</source>
        <translation>Σύγκριση με την τρέχουσα</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Εξαγωγή…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Add channels from this entry…</source>
        <translation>Προσθήκη καναλιών από αυτή την καταχώριση…</translation>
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
        <translation>Τμήμα διεύθυνσης %1 από 4</translation>
    </message>
</context>
<context>
    <name>tt::MainWindow</name>
    <message>
        <source>TV Channels</source>
        <translation>Τηλεοπτικά κανάλια</translation>
    </message>
    <message>
        <source>Radio Channels</source>
        <translation>Ραδιοφωνικά κανάλια</translation>
    </message>
    <message>
        <source>&amp;connect to STB</source>
        <translation>&amp;Σύνδεση με το STB</translation>
    </message>
    <message>
        <source>&amp;update STB</source>
        <translation>&amp;Ενημέρωση STB</translation>
    </message>
    <message>
        <source>&amp;export data</source>
        <translation>Εξαγωγή δεδομέ&amp;νων</translation>
    </message>
    <message>
        <source>&amp;import data</source>
        <translation>Ε&amp;ισαγωγή δεδομένων</translation>
    </message>
    <message>
        <source>&amp;apply order from backup…</source>
        <translation>Εφ&amp;αρμογή σειράς από αντίγραφο ασφαλείας…</translation>
    </message>
    <message>
        <source>c&amp;ompare with backup…</source>
        <translation>Σύ&amp;γκριση με αντίγραφο ασφαλείας…</translation>
    </message>
    <message>
        <source>Histor&amp;y…</source>
        <translation>Ισ&amp;τορικό…</translation>
    </message>
    <message>
        <source>update &amp;transponders from satellites.xml…</source>
        <translation>Ενημέρωση ανα&amp;μεταδοτών από satellites.xml…</translation>
    </message>
    <message>
        <source>export &amp;satellites.xml…</source>
        <translation>Ε&amp;ξαγωγή satellites.xml…</translation>
    </message>
    <message>
        <source>&amp;print channel list…</source>
        <translation>Εκτύ&amp;πωση λίστας καναλιών…</translation>
    </message>
    <message>
        <source>export c&amp;hannel list…</source>
        <translation>Εξαγωγή λίστας &amp;καναλιών…</translation>
    </message>
    <message>
        <source>e&amp;xit</source>
        <translation>Έξο&amp;δος</translation>
    </message>
    <message>
        <source>edit user &amp;lists</source>
        <translation>Επεξεργασία &amp;λιστών αγαπημένων</translation>
    </message>
    <message>
        <source>edit &amp;sat lists</source>
        <translation>Επεξεργασία λιστών &amp;δορυφόρων</translation>
    </message>
    <message>
        <source>&amp;Find duplicates…</source>
        <translation>Εύρεση δι&amp;πλότυπων…</translation>
    </message>
    <message>
        <source>file &amp;browser</source>
        <translation>Δια&amp;χείριση αρχείων</translation>
    </message>
    <message>
        <source>channel &amp;number display</source>
        <translation>Α&amp;ρίθμηση καναλιών</translation>
    </message>
    <message>
        <source>&amp;Character set…</source>
        <translation>&amp;Σύνολο χαρακτήρων…</translation>
    </message>
    <message>
        <source>Lan&amp;guage…</source>
        <translation>&amp;Γλώσσα…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Αναίρεση</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>&amp;Αναίρεση μετακίνησης</translation>
    </message>
    <message>
        <source>&amp;Undo delete</source>
        <translation>&amp;Αναίρεση διαγραφής</translation>
    </message>
    <message>
        <source>&amp;Undo edit</source>
        <translation>&amp;Αναίρεση επεξεργασίας</translation>
    </message>
    <message>
        <source>&amp;Undo import</source>
        <translation>&amp;Αναίρεση εισαγωγής</translation>
    </message>
    <message>
        <source>&amp;Undo download</source>
        <translation>&amp;Αναίρεση λήψης</translation>
    </message>
    <message>
        <source>&amp;Undo apply order</source>
        <translation>&amp;Αναίρεση εφαρμογής σειράς</translation>
    </message>
    <message>
        <source>&amp;Undo update transponders</source>
        <translation>&amp;Αναίρεση ενημέρωσης αναμεταδοτών</translation>
    </message>
    <message>
        <source>&amp;Undo delete duplicates</source>
        <translation>&amp;Αναίρεση διαγραφής διπλότυπων</translation>
    </message>
    <message>
        <source>&amp;Undo restore</source>
        <translation>&amp;Αναίρεση επαναφοράς</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Επανάληψη</translation>
    </message>
    <message>
        <source>&amp;Redo move</source>
        <translation>&amp;Επανάληψη μετακίνησης</translation>
    </message>
    <message>
        <source>&amp;Redo delete</source>
        <translation>&amp;Επανάληψη διαγραφής</translation>
    </message>
    <message>
        <source>&amp;Redo edit</source>
        <translation>&amp;Επανάληψη επεξεργασίας</translation>
    </message>
    <message>
        <source>&amp;Redo import</source>
        <translation>&amp;Επανάληψη εισαγωγής</translation>
    </message>
    <message>
        <source>&amp;Redo download</source>
        <translation>&amp;Επανάληψη λήψης</translation>
    </message>
    <message>
        <source>&amp;Redo apply order</source>
        <translation>&amp;Επανάληψη εφαρμογής σειράς</translation>
    </message>
    <message>
        <source>&amp;Redo update transponders</source>
        <translation>&amp;Επανάληψη ενημέρωσης αναμεταδοτών</translation>
    </message>
    <message>
        <source>&amp;Redo delete duplicates</source>
        <translation>&amp;Επανάληψη διαγραφής διπλότυπων</translation>
    </message>
    <message>
        <source>&amp;Redo restore</source>
        <translation>&amp;Επανάληψη επαναφοράς</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Κατηγορίες</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Λίστες</translation>
    </message>
    <message>
        <source>How the channels are grouped: SAT, User, A-Z, FTA/CAS and, for TV, SD/HD. The chosen group fills Lists.</source>
        <translation>Ομαδοποίηση των καναλιών: SAT, Αγαπημένα, A-Z, FTA/CAS και, για TV, SD/HD. Η επιλεγμένη ομάδα γεμίζει τις «Λίστες».</translation>
    </message>
    <message>
        <source>The entries of the chosen group, such as its satellites or user lists. The chosen entry fills Channels.</source>
        <translation>Οι εγγραφές της επιλεγμένης ομάδας, π.χ. οι δορυφόροι ή οι λίστες αγαπημένων. Η επιλεγμένη εγγραφή γεμίζει τα «Κανάλια».</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Κανάλια</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Επεξεργασία</translation>
    </message>
    <message>
        <source>Character set of names without a selector:</source>
        <translation>Σύνολο χαρακτήρων για ονόματα χωρίς ένδειξη κωδικοποίησης:</translation>
    </message>
    <message>
        <source>User %1</source>
        <extracomment>An unnamed user list; %1 is its number (1 to 10).</extracomment>
        <translation>Αγαπημένα %1</translation>
    </message>
    <message>
        <source>print channel list</source>
        <translation>Εκτύπωση λίστας καναλιών</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The printed channel list&apos;s title: %1 is the category (SAT, User, ...), %2 the entry.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Changes from %1 to the list shown:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Αλλαγές στη λίστα που εμφανίζεται σε σχέση με %1:</translation>
    </message>
    <message>
        <source>Changes from %1 %2 (%3) to the list shown:</source>
        <extracomment>%1 is the receiver&apos;s address, %2 the date and time of the saved state, %3 what it was (downloaded, sent, unsent changes).</extracomment>
        <translation>Αλλαγές στη λίστα που εμφανίζεται σε σχέση με %1 %2 (%3):</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Ιστορικό</translation>
    </message>
    <message>
        <source>A&amp;dd channels from backup…</source>
        <translation>Π&amp;ροσθήκη καναλιών από αντίγραφο ασφαλείας…</translation>
    </message>
    <message>
        <source>&amp;Undo add channels</source>
        <translation>&amp;Αναίρεση προσθήκης καναλιών</translation>
    </message>
    <message>
        <source>&amp;Redo add channels</source>
        <translation>&amp;Επανάληψη προσθήκης καναλιών</translation>
    </message>
</context>
<context>
    <name>tt::OverwriteDialog</name>
    <message>
        <source>Overwrite</source>
        <extracomment>Window title of the question whether an existing file is replaced by the copy.</extracomment>
        <translation>Αντικατάσταση</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Αντικατάσταση;</translation>
    </message>
    <message>
        <source>All overwrite</source>
        <extracomment>Choice: every further existing file is overwritten without asking.</extracomment>
        <translation>Αντικατάσταση όλων</translation>
    </message>
    <message>
        <source>All skip</source>
        <extracomment>Choice: every further existing file is skipped without asking.</extracomment>
        <translation>Παράλειψη όλων</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
</context>
<context>
    <name>tt::PinDialog</name>
    <message>
        <source>Enter PIN</source>
        <translation>Εισαγάγετε PIN</translation>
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
        <translation>Αρχείο:</translation>
    </message>
    <message>
        <source>Total :</source>
        <extracomment>The bar of the whole copy run.</extracomment>
        <translation>Σύνολο:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>tt::RenameDialog</name>
    <message>
        <source>Rename</source>
        <extracomment>The title of the dialog that renames a user list.</extracomment>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Όνομα λίστας</translation>
    </message>
</context>
<context>
    <name>tt::SatListEditor</name>
    <message>
        <source>edit sat lists</source>
        <translation>Επεξεργασία λιστών δορυφόρων</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Επεξεργασία αναμεταδότη</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Προσθήκη αναμεταδότη</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Διαγραφή αναμεταδότη</translation>
    </message>
    <message>
        <source>Update transponders…</source>
        <extracomment>Merges a satellites.xml file into the satellite&apos;s transponders.</extracomment>
        <translation>Ενημέρωση αναμεταδοτών…</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Επεξεργασία καναλιού</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Προσθήκη καναλιού</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Διαγραφή καναλιού</translation>
    </message>
    <message>
        <source>Satellite :</source>
        <extracomment>Above the list of satellites; the count follows.</extracomment>
        <translation>Δορυφόρος:</translation>
    </message>
    <message>
        <source>Transponder :</source>
        <extracomment>Above the list of transponders; the count follows.</extracomment>
        <translation>Αναμεταδότης:</translation>
    </message>
    <message>
        <source>Channel :</source>
        <extracomment>Above the list of channels; the count follows.</extracomment>
        <translation>Κανάλι:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Κανάλι</translation>
    </message>
    <message>
        <source>TV or radio</source>
        <translation>TV ή ραδιόφωνο</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Κωδικοποιημένο</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Κλειδωμένο</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <extracomment>The title of the dialog that chooses a satellites.xml file.</extracomment>
        <translation>Λίστα αναμεταδοτών</translation>
    </message>
</context>
<context>
    <name>tt::SatelliteDialog</name>
    <message>
        <source>Edit Satellite Info</source>
        <translation>Στοιχεία δορυφόρου</translation>
    </message>
    <message>
        <source>Satellite Name :</source>
        <translation>Όνομα δορυφόρου:</translation>
    </message>
    <message>
        <source>Position :</source>
        <extracomment>The satellite&apos;s orbital position, in degrees East or West.</extracomment>
        <translation>Θέση:</translation>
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
        <translation>Τροφοδοσία LNB:</translation>
    </message>
    <message>
        <source>Satelite position :</source>
        <extracomment>The position number stored in a DiSEqC motor (1 to 47).</extracomment>
        <translation>Θέση μοτέρ:</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>Short for East, after the orbital position.</extracomment>
        <translation>Α</translation>
    </message>
    <message>
        <source>W</source>
        <extracomment>Short for West, after the orbital position.</extracomment>
        <translation>Δ</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Ημισφαίριο</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>tt::TransponderDialog</name>
    <message>
        <source>Add Transponder</source>
        <translation>Προσθήκη αναμεταδότη</translation>
    </message>
    <message>
        <source>Edit Transponder Info</source>
        <translation>Στοιχεία αναμεταδότη</translation>
    </message>
    <message>
        <source>Frequency :</source>
        <extracomment>In MHz.</extracomment>
        <translation>Συχνότητα:</translation>
    </message>
    <message>
        <source>Symbol Rate :</source>
        <extracomment>In kS/s.</extracomment>
        <translation>Ρυθμός συμβόλων:</translation>
    </message>
    <message>
        <source>FEC :</source>
        <extracomment>Forward error correction: the delivery system and the code rate.</extracomment>
        <translation>FEC:</translation>
    </message>
    <message>
        <source>Polar :</source>
        <extracomment>Short for polarisation.</extracomment>
        <translation>Πόλωση:</translation>
    </message>
    <message>
        <source>Pilot :</source>
        <extracomment>The DVB-S2 pilot symbols.</extracomment>
        <translation>Pilot:</translation>
    </message>
    <message>
        <source>Delivery system</source>
        <translation>Σύστημα μετάδοσης</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>tt::TransponderImportDialog</name>
    <message>
        <source>satellites matched:</source>
        <translation>αντιστοιχισμένοι δορυφόροι:</translation>
    </message>
    <message>
        <source>satellites not in the database:</source>
        <translation>δορυφόροι που δεν υπάρχουν στη βάση:</translation>
    </message>
    <message>
        <source>transponders added:</source>
        <translation>αναμεταδότες που προστέθηκαν:</translation>
    </message>
    <message>
        <source>transponders changed:</source>
        <translation>αναμεταδότες που άλλαξαν:</translation>
    </message>
    <message>
        <source>transponders unchanged:</source>
        <translation>αμετάβλητοι αναμεταδότες:</translation>
    </message>
    <message>
        <source>transponders not in the file:</source>
        <translation>αναμεταδότες που δεν υπάρχουν στο αρχείο:</translation>
    </message>
    <message>
        <source>transponders skipped:</source>
        <translation>αναμεταδότες που παραλείφθηκαν:</translation>
    </message>
    <message>
        <source>(no satellite)</source>
        <translation>(χωρίς δορυφόρο)</translation>
    </message>
    <message>
        <source>Transponders of %1 from %2:</source>
        <extracomment>%1 is the satellite with its position, %2 the file&apos;s name.</extracomment>
        <translation>Αναμεταδότες του %1 από %2:</translation>
    </message>
    <message>
        <source>Transponders from %1:</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Αναμεταδότες από %1:</translation>
    </message>
    <message>
        <source>The new transponders do not fit. &quot;Apply changes only&quot; takes the changed ones; the new ones count as skipped (no room).</source>
        <translation>Οι νέοι αναμεταδότες δεν χωρούν. Η «Εφαρμογή μόνο αλλαγών» παίρνει όσους άλλαξαν· οι νέοι μετρούν ως παραλειφθέντες (δεν υπάρχει χώρος).</translation>
    </message>
    <message>
        <source>The file has no satellite at %1.</source>
        <extracomment>%1 is an orbital position such as 19.2E.</extracomment>
        <translation>Το αρχείο δεν έχει δορυφόρο στη θέση %1.</translation>
    </message>
    <message>
        <source>Transponder changes</source>
        <translation>Αλλαγές αναμεταδοτών</translation>
    </message>
    <message>
        <source>Satellite / change</source>
        <translation>Δορυφόρος / αλλαγή</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Αναμεταδότης</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>%n προστέθηκε</numerusform>
            <numerusform>%n προστέθηκαν</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n άλλαξε</numerusform>
            <numerusform>%n άλλαξαν</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not in the file</source>
        <translation>
            <numerusform>%n δεν υπάρχει στο αρχείο</numerusform>
            <numerusform>%n δεν υπάρχουν στο αρχείο</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n παραλείφθηκε</numerusform>
            <numerusform>%n παραλείφθηκαν</numerusform>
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
        <translation>προστέθηκε</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>a transponder</comment>
        <translation>άλλαξε</translation>
    </message>
    <message>
        <source>skipped</source>
        <comment>a transponder</comment>
        <translation>παραλείφθηκε</translation>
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
        <translation>δεν υπάρχει στο αρχείο</translation>
    </message>
    <message>
        <source>Apply changes only</source>
        <extracomment>A button: changes the transponders as the review shows.</extracomment>
        <translation>Εφαρμογή μόνο αλλαγών</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
</context>
<context>
    <name>tt::UserListsEditorWindow</name>
    <message>
        <source>edit user lists</source>
        <translation>Επεξεργασία λιστών αγαπημένων</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>A button: renames the user list shown.</extracomment>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: saves the user lists and closes the window.</extracomment>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>Λίστα αγαπημένων</translation>
    </message>
    <message>
        <source>Channels from</source>
        <translation>Κανάλια από</translation>
    </message>
    <message>
        <source>User list channels</source>
        <translation>Κανάλια λίστας αγαπημένων</translation>
    </message>
    <message>
        <source>Channels to add</source>
        <translation>Κανάλια για προσθήκη</translation>
    </message>
    <message>
        <source>Add to list</source>
        <translation>Προσθήκη στη λίστα</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Αφαίρεση από τη λίστα</translation>
    </message>
    <message>
        <source>Add the selected channels to the list (or drag them onto it)</source>
        <translation>Προσθήκη των επιλεγμένων καναλιών στη λίστα (ή σύρετέ τα πάνω της)</translation>
    </message>
    <message>
        <source>Remove the selected entries from the list</source>
        <translation>Αφαίρεση των επιλεγμένων εγγραφών από τη λίστα</translation>
    </message>
</context>
</TS>
